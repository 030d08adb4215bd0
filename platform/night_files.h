// Whether the files that come after the title's picture are here yet: the instructions'
// pictures and the title's music, and those of the night and of the endings. A page on a slow
// network fetches them while the title shows; a desktop has them all from the start.
#pragma once

// How much of the night's and the endings' files has come, 0 to 100: 100 once every one
// is here, and always on a desktop.
int NightFilesArrivedPercent();

// The same for the pictures of the title's instruction pages and the title's music.
int TitlePagesArrivedPercent();
