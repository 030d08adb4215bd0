// The window, the frame's pacing and the layer's lifecycle. Every operation returns -1 on
// failure unless its line says otherwise.
#pragma once

// The draw target that PresentScreen shows.
constexpr int kBackScreen = -2;

// Records windowed (1) or full screen (0); only meaningful before InitializePlatform.
int ChangeWindowMode(int windowed);
// Records the back screen and client size; the refresh rate only matters full screen.
int SetScreenMode(int width, int height, int colorBitDepth, int refreshRate);
// Opens and shows the window and starts drawing, sound and input. 0, or -1 (with one
// line on stderr) when video cannot start or another copy is already running.
int InitializePlatform();
// Directs later drawing; only kBackScreen is supported.
int SetDrawTarget(int target);
// Handles pending window events. -1 once the window has been closed, and on every call
// after that. While the window has lost focus it waits here until focus returns.
int ProcessWindowMessages();
// Fills the draw target with black.
int ClearScreen();
// Shows the back screen and holds the caller so that frames come at 60 per second.
int PresentScreen();
// Releases every handle, closes audio and the window. Safe to call once after a
// successful InitializePlatform.
int ShutdownPlatform();
