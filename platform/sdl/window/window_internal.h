// The window's own files share these: the renderer, presenting, full screen, the
// remembered window and the events.
#pragma once

#include <SDL.h>

#include <atomic>

// Whether to draw with SDL's software renderer: the one asked for by name, or else the one
// this machine draws fastest with (renderer.cpp).
bool SoftwareRendererChosen();
// The renderer for the window, software as chosen, or any that works; null when none does.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool software);
// The back screen's pixel format for this renderer (renderer.cpp).
Uint32 BackScreenFormat(SDL_Window* window, SDL_Renderer* renderer);

// Called after every present; the first one prints its monotonic time on stderr when
// HOSHIMI_REPORT_FIRST_FRAME is set, so a benchmark that started the process can time its
// start-up (first_frame_report.cpp).
void ReportFirstPresent();

// Lays the back screen out in the window, ready to present (present.cpp).
void CopyBackScreenToWindow(SDL_Renderer* renderer);
// A back screen of pixels of our own, which the software renderer draws into as its own
// target, with no texture between (surface_back_screen.cpp). CreateSurfaceBackScreen sets
// up gScreen's renderer that way and says true, or says false and changes nothing;
// SurfaceBackScreen is null unless it did.
bool CreateSurfaceBackScreen();
SDL_Surface* SurfaceBackScreen();
void DestroySurfaceBackScreen();
// Copies what the back screen holds into `copy`, a render target of its size and format,
// and leaves the back screen the target again (surface_back_screen.cpp).
void CopyBackScreenInto(SDL_Texture* copy);
// Whether to draw on such a back screen, and set it up if so: in a browser with the software
// renderer, whose page shows the pixels as they are (browser_page_present.cpp); on a desktop
// only when gBackScreenOnOwnSurface is set, whatever the renderer chosen
// (desktop_page_present.cpp).
bool DrawOnOwnSurface(bool software);
// Set by probes, so that the desktop's tests draw as a browser's page does.
extern bool gBackScreenOnOwnSurface;
// Shows the back screen by itself and says true where SDL's present is not to show it.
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
