// Whether the files of the night and of the endings are here yet. A page on a slow network
// fetches them while the title shows; a desktop has them all from the start.
#pragma once

// How much of them has come, 0 to 100: 100 once every one is here, and always on a desktop.
int NightFilesArrivedPercent();
