// Shared state and helpers of the SDL implementation; only platform/sdl includes this.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>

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

// CP932 bytes to UTF-8; undecodable bytes become '?'. A trailing half character is dropped.
std::string Cp932ToUtf8(const char* bytes, std::size_t length);
std::string Cp932ToUtf8(const char* text);

// One line on stderr per path, so a missing file cannot flood the terminal every scene.
void ReportLoadFailure(const std::string& utf8Path, const char* reason);
// A whole regular file of sane size; the reason when it cannot be read.
bool ReadWholeFile(const std::string& utf8Path, std::string& bytes, std::string& reason);
// Whether bytes form a complete, undamaged PNG chunk sequence.
bool CheckPngStructure(const std::string& bytes, std::string& reason);
// Whether bytes form a complete, undamaged sequence of Ogg pages ending its stream.
bool CheckOggStructure(const std::string& bytes, std::string& reason);

// Single-instance lock (instance_lock.cpp).
bool AcquireInstanceLock();
void ReleaseInstanceLock();

// The renderer this machine draws fastest with (renderer_choice.cpp); null when none works.
SDL_Renderer* CreateRenderer(SDL_Window* window);

// Frame pacing (frame_pacing.cpp).
void ChooseFramePacing();
void WaitBeforePresent();
void WaitAfterPresent();
void RestartFramePacing();

// Full screen (fullscreen.cpp). True when the key toggled full screen and is used up.
bool HandleFullscreenKey(const SDL_Keysym& key);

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
