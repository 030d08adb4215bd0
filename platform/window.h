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

// 1 starts this run full screen, 0 in a window, whatever the last run left behind; the
// player's choice on the command line. -1 (the default) starts as the last run ended.
// Only meaningful before InitializePlatform.
int SetStartingFullscreen(int fullscreen);
// What --help or --version asks for, shown where whoever asked will see it: on stdout, or
// on Windows, whose game has no console of its own, in the console it was started from,
// else in a message box. Needs no InitializePlatform.
void ShowOptionText(const char* text);
// A command line not understood ends the start as any start-up failure does, with its one
// line saying why (on Windows the log and a message box too), followed by the usage where
// a console shows it. Needs no InitializePlatform.
void RefuseOption(const char* refusal, const char* usage);
// Shows the texts, and the pictures that carry words, in this language ("ja", "en", or
// any other that has a catalog): the player's choice, kept for later runs. Without it a
// run shows the language chosen last time, or else the system's. The game keeps passing
// its Japanese texts; the layer shows their translation. 0, or -1 (and nothing changes)
// for a language the game does not have. Only meaningful before InitializePlatform.
int SetLanguage(const char* language);
// Whether the scene under way is a night (1) or not (0), as the scenes change. A page in
// a browser asks before anything of its own (a change of language) would throw a night
// away; a desktop window has nothing to ask, and keeps no record of it.
void MarkNightUnderWay(int underWay);
