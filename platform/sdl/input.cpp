#include <array>
#include <initializer_list>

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

// Kept from key events rather than read from SDL's keyboard state, which events
// pushed by tests and tools never reach.
std::array<bool, SDL_NUM_SCANCODES> heldKeys{};

}  // namespace

void SetKeyHeld(SDL_Scancode scancode, bool held) {
    if (scancode >= 0 && scancode < SDL_NUM_SCANCODES) {
        heldKeys[scancode] = held;
    }
}

void ForgetHeldKeys() {
    heldKeys.fill(false);
}

int IsKeyDown(int keyCode) {
    for (const KeyBinding& binding : kKeyBindings) {
        if (binding.keyCode == keyCode && heldKeys[binding.scancode]) {
            return 1;
        }
    }
    return 0;
}
