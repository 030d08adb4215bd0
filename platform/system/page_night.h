// Whether a night is under way, kept for the page to ask (platform/web/page_night.cpp): a
// change of language reloads the page, which would throw the night away. Only the browser's
// layer, which CMake picks for the browser alone, calls it.
#pragma once

// Keeps 1 while a night is under way, else 0, for the page's next question.
void KeepNightUnderWayForPage(int underWay);
