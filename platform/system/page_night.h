// Whether a night is under way, shown to the page (platform/web/page_night.cpp): a
// change of language reloads the page, which would throw the night away. Only the browser's
// layer, which CMake picks for the browser alone, calls it.
#pragma once

// Shows the page 1 while a night is under way, else 0.
void KeepNightUnderWayForPage(int underWay);
