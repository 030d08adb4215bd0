// What the player chose for this run alone, on the command line, given before the layer
// starts. InitializePlatform takes what was chosen; later calls change nothing in this run.
#pragma once

// 1 starts this run full screen, 0 in a window, whatever the last run left behind; the
// player's choice on the command line. -1 (the default) starts as the last run ended.
// Only meaningful before InitializePlatform.
int SetStartingFullscreen(int fullscreen);
