// The held state of the game's keys, from key events, as IsKeyDown reports it.
#include "platform/input.h"

#include <array>

#include "platform/sdl/input/held_latch.h"
#include "platform/sdl/input/input_internal.h"
#include "platform/sdl/input/key_bindings.h"

namespace {

// Kept from key events rather than read from SDL's keyboard state, which events
// pushed by tests and tools never reach.
std::array<HeldLatch, SDL_NUM_SCANCODES> keys{};

bool KeyboardHolds(int keyCode) {
    for (const KeyBinding& binding : kKeyBindings) {
        if (binding.keyCode == keyCode && keys[binding.scancode].held) {
            return true;
        }
    }
    return false;
}

}  // namespace

void StartKeyFrame() {
    for (HeldLatch& key : keys) {
        key.StartFrame();
    }
    StartPadFrame();
}

void SetKeyHeld(SDL_Scancode scancode, bool held) {
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) {
        return;
    }
    if (held) {
        keys[scancode].Press();
    } else {
        keys[scancode].Release();
    }
}

void ForgetHeldKeys() {
    keys.fill(HeldLatch{});
    ForgetPadControls();
}

int IsKeyDown(int keyCode) {
    return KeyboardHolds(keyCode) || PadHolds(keyCode) ? 1 : 0;
}
