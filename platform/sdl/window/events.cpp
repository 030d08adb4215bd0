// Window messages: closing, focus (the game holds still in the background), keys and pads.
#include "platform/sdl/audio/audio_internal.h"
#include "platform/sdl/input/input_internal.h"
#include "platform/sdl/pacing/frame_pacing.h"
#include "platform/sdl/pictures/repeated_drawing.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/speech/speech_internal.h"
#include "platform/sdl/window/window_internal.h"
#include "platform/window.h"

namespace {

bool windowClosed = false;
bool focusLost = false;

// Wakes up now and then even without events, so released sounds still get freed.
constexpr int kFocusWaitTimeoutMs = 250;

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            windowClosed = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focusLost = true;
            // Key-up events go to the window that has focus, so a key released
            // elsewhere would otherwise stay held forever.
            ForgetHeldKeys();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focusLost = false;
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            NoteDisplayChange();
            break;
        default:
            break;
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            windowClosed = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_DISPLAYEVENT:
            NoteDisplayChange();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // A kept copy of pictures would now show what the GPU lost.
            ForgetRepeatedDrawing();
            break;
        case SDL_KEYDOWN:
            // The full-screen keys belong to the window: Alt+Enter must not also read as Enter.
            if (!event.key.repeat && !HandleFullscreenKey(event.key.keysym) &&
                !HandleNarrationKey(event.key.keysym)) {
                SetKeyHeld(event.key.keysym.scancode, true);
            }
            break;
        case SDL_KEYUP:
            SetKeyHeld(event.key.keysym.scancode, false);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            AddGamepad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            RemoveGamepad(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Held controls were forgotten when focus went; the pad acts again once it is back.
            if (!focusLost) {
                SetPadButtonHeld(event.cbutton.which, event.cbutton.button,
                                 event.cbutton.state == SDL_PRESSED);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (!focusLost) {
                SetPadAxis(event.caxis.which, event.caxis.axis, event.caxis.value);
            }
            break;
        default:
            break;
    }
}

bool StillInBackground() {
    return focusLost && !windowClosed;
}

void WaitForEventAWhile() {
    SDL_Event event;
    if (WaitForEvent(&event, kFocusWaitTimeoutMs)) {
        HandleEvent(event);
    }
    SaveSettledWindow();
}

}  // namespace

void ResetWindowMessages() {
    windowClosed = false;
    focusLost = false;
    ForgetHeldKeys();
}

int ProcessWindowMessages() {
    if (!PlatformIsRunning() || windowClosed) {
        return -1;
    }
    // Before the first frame, the first scene has just been built.
    TakeTurnsWhileStarting();
    StartKeyFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleEvent(event);
    }
    // Only a real focus-lost event leads here, which offscreen and dummy drivers never send.
    if (StillInBackground()) {
        HoldStill<StillInBackground, WaitForEventAWhile>();
    }
    ReviewFramePacing();
    SaveSettledWindow();
    FreeSilentReleasedClips();
    return windowClosed ? -1 : 0;
}
