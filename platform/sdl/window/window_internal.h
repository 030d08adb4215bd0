// The window's own files share these: the renderer, presenting, full screen, the
// remembered window and the events.
#pragma once

#include <SDL.h>

#include <atomic>

// The renderer this machine draws fastest with (renderer.cpp); null when none works.
SDL_Renderer* CreateRenderer(SDL_Window* window);
// The back screen's pixel format for this renderer (renderer.cpp).
Uint32 BackScreenFormat(SDL_Window* window, SDL_Renderer* renderer);

// Called after every present; the first one prints its monotonic time on stderr when
// HOSHIMI_REPORT_FIRST_FRAME is set, so a benchmark that started the process can time its
// start-up (first_frame_report.cpp).
void ReportFirstPresent();

// Lays the back screen out in the window, ready to present (present.cpp).
void CopyBackScreenToWindow(SDL_Renderer* renderer);
// In a browser with the software renderer, shows the back screen on the page by itself and
// says true; false where SDL's present is to show it (browser_page_present.cpp, or
// desktop_page_present.cpp, which always leaves it to SDL).
bool PresentToPage(SDL_Renderer* renderer);

// How the window takes its size (desktop_window_sizing.cpp or browser_window_sizing.cpp):
// the flags it is created with, and the size it is created at given the one remembered.
Uint32 WindowSizingFlags();
void ChooseWindowSize(int& width, int& height);

// Full screen (fullscreen.cpp). True when the key toggled full screen and is used up.
bool HandleFullscreenKey(const SDL_Keysym& key);
void StartFullscreen();
bool InFullscreen();
// The size the window has, or will have again, when not full screen.
void GetWindowedSize(int& width, int& height);

// With no window manager to do it, puts the window at this place and size on X11; does
// nothing elsewhere (platform/posix/x11_placement.cpp, or no_x11_placement.cpp).
void PlaceWindowWithoutWindowManager(SDL_Window* window, const SDL_Rect& area);

// The remembered window (window_memory.cpp). RecallWindow needs the video subsystem, for
// the display's size; a damaged or absurd file gives a line on stderr and the plain start.
// SaveSettledWindow runs every frame and saves a change once it has settled, on a thread
// of its own; SaveWindowNow waits for the disk.
struct RememberedWindow;
RememberedWindow RecallWindow(int smallestWidth, int smallestHeight);
void StartWatchingWindow();
void SaveSettledWindow();
void SaveWindowNow();
// While set, a save waits before it touches the disk, as on a slow one (set by probes).
extern std::atomic<bool> gWindowSavesHeld;
// Saves started so far, read by the benchmark to find the frame that starts one.
extern int gWindowSavesStarted;

// Events (events.cpp).
void ResetWindowMessages();
