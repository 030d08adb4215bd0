/*
 * Compares the keys wanted with those held since the last call and pushes SDL events for the
 * difference, so a key held over many frames goes down once.
 */
#include "testing/autoplay/pushed_keys.h"

#include <SDL.h>

#include "platform/sdl/input/key_bindings.h"

namespace {

void Push(Uint32 type, int keyCode) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    // Only the scancode is filled in; keysym.sym stays 0.
    event.key.keysym.scancode = MainScancodeOf(keyCode);
    SDL_PushEvent(&event);
}

}  // namespace

void PushedKeys::Hold(const std::set<int>& wanted) {
    for (int key : held) {
        if (!wanted.contains(key)) {
            Push(SDL_KEYUP, key);
        }
    }
    for (int key : wanted) {
        if (!held.contains(key)) {
            Push(SDL_KEYDOWN, key);
        }
    }
    held = wanted;
}
