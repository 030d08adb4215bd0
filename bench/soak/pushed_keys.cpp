/*
 * Plays the keyboard by putting key events into SDL's queue. Hold compares the wanted keys with
 * those it left held and pushes only the differences, so repeating the same set pushes nothing.
 */
#include "bench/soak/pushed_keys.h"

#include <SDL.h>

#include "platform/platform.h"

namespace {

SDL_Scancode ScancodeOf(int keyCode) {
    switch (keyCode) {
        case kKeyEscape:
            return SDL_SCANCODE_ESCAPE;
        case kKeyEnter:
            return SDL_SCANCODE_RETURN;
        case kKeyUp:
            return SDL_SCANCODE_UP;
        case kKeyLeft:
            return SDL_SCANCODE_LEFT;
        case kKeyRight:
            return SDL_SCANCODE_RIGHT;
        case kKeyDown:
            return SDL_SCANCODE_DOWN;
        default:
            return SDL_SCANCODE_UNKNOWN;
    }
}

void Push(Uint32 type, int keyCode) {
    // Fields not set below, the key symbol among them, stay zero; the key is told by its scancode
    // alone.
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = ScancodeOf(keyCode);
    SDL_PushEvent(&event);
}

}  // namespace

void PushedKeys::Hold(const std::set<int>& wanted) {
    // Releases go first, so changing from left to right never queues both as down.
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
