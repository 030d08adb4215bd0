#include <array>

#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"

namespace {

struct KeyBinding {
    int keyCode;
    SDL_Scancode scancode;
};

// Scancodes, like DirectInput codes, name key positions, not the letters on them.
constexpr KeyBinding kKeyBindings[] = {
    {kKeyEscape, SDL_SCANCODE_ESCAPE},  {kKeyEnter, SDL_SCANCODE_RETURN},
    {kKeyEnter, SDL_SCANCODE_KP_ENTER}, {kKeyUp, SDL_SCANCODE_UP},
    {kKeyLeft, SDL_SCANCODE_LEFT},      {kKeyRight, SDL_SCANCODE_RIGHT},
    {kKeyDown, SDL_SCANCODE_DOWN},
};

struct KeyState {
    bool held = false;
    bool pressedThisFrame = false;
    bool releaseNextFrame = false;
};

// Kept from key events rather than read from SDL's keyboard state, which events
// pushed by tests and tools never reach.
std::array<KeyState, SDL_NUM_SCANCODES> keys{};

}  // namespace

void StartKeyFrame() {
    for (KeyState& key : keys) {
        if (key.releaseNextFrame) {
            key.held = false;
        }
        key.pressedThisFrame = false;
        key.releaseNextFrame = false;
    }
}

void SetKeyHeld(SDL_Scancode scancode, bool held) {
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) {
        return;
    }
    KeyState& key = keys[scancode];
    if (held) {
        key.held = true;
        key.pressedThisFrame = true;
        key.releaseNextFrame = false;
    } else if (key.pressedThisFrame) {
        // A tap shorter than a frame would otherwise never be seen as held.
        key.releaseNextFrame = true;
    } else {
        key.held = false;
    }
}

void ForgetHeldKeys() {
    keys.fill(KeyState{});
}

int IsKeyDown(int keyCode) {
    for (const KeyBinding& binding : kKeyBindings) {
        if (binding.keyCode == keyCode && keys[binding.scancode].held) {
            return 1;
        }
    }
    return 0;
}
