// Whether a night is under way, shown to the page (platform/web/page_night.cpp): a
// change of language reloads the page, which would throw the night away; and how much of
// the night's files the page has fetched. Only the browser's layer, which CMake picks for
// the browser alone, calls them.
#pragma once

// Shows the page 1 while a night is under way, else 0.
void KeepNightUnderWayForPage(int underWay);

// 0 to 100 as the page fetches the night's files, 100 once they are all in the file system,
// and where no page fetches them (the game's tests under Node).
int NightFilesOnPagePercent();

// The same for the pictures of the title's instruction pages and the title's music.
int TitlePagesOnPagePercent();
