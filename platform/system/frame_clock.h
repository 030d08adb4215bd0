// The page's clock for frames: its animation frames, whether it is hidden, and the turns
// the game hands back to it. Only a page has one (platform/web/frame_clock.cpp): the
// browser's frame pacing, which CMake picks for the browser alone, is all that calls it.
#pragma once

// Hands control back to the browser until the first animation frame whose time is at or
// after `due` (the animation frames' own clock, in milliseconds), or is no later than the
// time of the frame before it, the first of them compared with `lastTime`: a browser that
// rounds its times gives several frames one time, and only the game can tell which of them
// is due. Returns the frame's time as the browser gave it; -1 as soon as the page is
// hidden, where animation frames stop coming. Frames that come early are let pass inside
// the page, without coming back for each.
double WaitForAnimationFrame(double due, double lastTime);
// Whether the page is hidden (a tab in the background, a minimised window).
bool PageIsHidden();
// Adds one to the page's count of the game's frames, which its tests and benchmarks read:
// animation frames and game frames differ wherever the display does not run at 60 Hz.
void CountGameFrame();
// Tells the page the game's first frame is on its canvas: the page's poster, the title
// shown while the game downloads, gives way to it then and not before.
void ShowFirstFrameOnPage();
// Hands control back to the browser for about `milliseconds`, 0 for just its turn: the
// page's events, drawing and sound run only while the game waits.
void YieldToPage(int milliseconds);
