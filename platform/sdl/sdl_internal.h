// Shared state and helpers of the SDL implementation; only platform/sdl includes this.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/system/messages.h"
#include "platform/system/text_encoding.h"

struct SdlScreen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Everything is drawn here; PresentScreen copies it into the window.
    SDL_Texture* backScreen = nullptr;
    int width = 640;
    int height = 480;
};

// Valid between a successful InitializePlatform and ShutdownPlatform; null members otherwise.
extern SdlScreen gScreen;

inline bool PlatformIsRunning() {
    return gScreen.renderer != nullptr;
}

// Opacity for drawing right now: the blend parameter, or 255 when blending is off.
Uint8 CurrentDrawOpacity();
void ResetBlendMode();

// One line per path and run, so a missing file cannot flood the log every scene.
void ReportLoadFailure(const std::string& utf8Path, const char* reason);
// Whether bytes form a complete, undamaged PNG chunk sequence.
bool CheckPngStructure(const std::string& bytes, std::string& reason);
// Whether bytes form a complete, undamaged sequence of Ogg pages ending its stream.
bool CheckOggStructure(const std::string& bytes, std::string& reason);

// The renderer this machine draws fastest with (renderer.cpp); null when none works.
SDL_Renderer* CreateRenderer(SDL_Window* window);

// Called after every present; the first one prints its monotonic time on stderr when
// HOSHIMI_REPORT_FIRST_FRAME is set, so a benchmark that started the process can time its
// start-up (first_frame_report.cpp).
void ReportFirstPresent();

// Lays the back screen out in the window, ready to present (present.cpp).
void CopyBackScreenToWindow(SDL_Renderer* renderer);

// Frame pacing (frame_pacing.cpp).
enum class PacingMethod { kLimiter, kVsync };
struct FramePacingState {
    // Off only for tests and benchmarks that run frames as fast as they can.
    bool enabled = true;
    PacingMethod method = PacingMethod::kLimiter;
    // A display tests stand in for the real one: its refresh rate and whether its vsync
    // waits. 0 uses the real display.
    int pretendedRate = 0;
    bool pretendedVsyncWaits = false;
};
extern FramePacingState gFramePacing;
// Tells the renderer whether to wait for vsync, after gFramePacing changed.
void ApplyVsync();

// After a move to another display or a change of its mode the pacing is chosen again,
// at the next frame.
void ChooseFramePacing();
void NoteDisplayChange();
void ReviewFramePacing();
// The next display event chooses again, whatever display the window is on.
void ForgetPacingDisplay();
void WaitBeforePresent();
void WaitAfterPresent();
void RestartFramePacing();
// False for a frame that another one follows before the display could show it (a browser
// running late game frames in one animation frame): it need not be drawn to the window.
bool FrameWillBeShown();

// How the window takes its size (window_sizing.cpp, or the system's own): the flags it is
// created with, and the size it is created at given the one remembered.
Uint32 WindowSizingFlags();
void ChooseWindowSize(int& width, int& height);

// Full screen (fullscreen.cpp). True when the key toggled full screen and is used up.
bool HandleFullscreenKey(const SDL_Keysym& key);
void StartFullscreen();
bool InFullscreen();
// The size the window has, or will have again, when not full screen.
void GetWindowedSize(int& width, int& height);

// With no window manager to do it, puts the window at this place and size on X11; does
// nothing elsewhere (x11_placement.cpp, or no_x11_placement.cpp without X11).
void PlaceWindowWithoutWindowManager(SDL_Window* window, const SDL_Rect& area);

// The remembered window (window_memory.cpp). RecallWindow needs the video subsystem, for
// the display's size; a damaged or absurd file gives a line on stderr and the plain start.
// SaveSettledWindow runs every frame and saves a change once it has settled.
struct RememberedWindow;
RememberedWindow RecallWindow(int smallestWidth, int smallestHeight);
void StartWatchingWindow();
void SaveSettledWindow();
void SaveWindowNow();

// Input (input.cpp). Key and pad events between two StartKeyFrame calls belong to one
// frame; ForgetHeldKeys forgets the pads' controls too.
void StartKeyFrame();
void SetKeyHeld(SDL_Scancode scancode, bool held);
void ForgetHeldKeys();

// Gamepads (gamepad.cpp). A failed start leaves the game to the keyboard.
void OpenGamepads();
void CloseGamepads();
void AddGamepad(int deviceIndex);
void RemoveGamepad(SDL_JoystickID id);
void SetPadButtonHeld(SDL_JoystickID id, int button, bool held);
void SetPadAxis(SDL_JoystickID id, int axis, int value);
void StartPadFrame();
void ForgetPadControls();
// Whether any open pad holds the control that stands for this key code.
bool PadHolds(int keyCode);

// Events (events.cpp).
void ResetWindowMessages();

// Pictures and text (pictures.cpp, fonts.cpp, text_cache.cpp).
void ReleaseAllPictures();
void ReleaseAllFonts();

// Audio (audio.cpp, sound_clips.cpp, music.cpp).
void OpenAudio();
void CloseAudio();
bool AudioIsOpen();
void PauseAllAudio();
void ResumeAllAudio();
void FreeSilentReleasedClips();
// Decodes the next slice of every Ogg clip not yet whole; once per frame.
void ContinueSoundDecoding();
void ReleaseAllSoundClips();
void ReleaseAllMusicTracks();
