// Which keys of the keyboard stand for the game's key codes. Scancodes, like DirectInput
// codes, name key positions, not the letters on them.
#pragma once

#include <SDL.h>

#include "platform/input.h"

struct KeyBinding {
    int keyCode;
    SDL_Scancode scancode;
};

constexpr KeyBinding kKeyBindings[] = {
    {kKeyEscape, SDL_SCANCODE_ESCAPE},  {kKeyEnter, SDL_SCANCODE_RETURN},
    {kKeyEnter, SDL_SCANCODE_KP_ENTER}, {kKeyUp, SDL_SCANCODE_UP},
    {kKeyLeft, SDL_SCANCODE_LEFT},      {kKeyRight, SDL_SCANCODE_RIGHT},
    {kKeyDown, SDL_SCANCODE_DOWN},
};

// The main key of a key code (Return rather than the keypad's Enter); unknown codes have none.
constexpr SDL_Scancode MainScancodeOf(int keyCode) {
    for (const KeyBinding& binding : kKeyBindings) {
        if (binding.keyCode == keyCode) {
            return binding.scancode;
        }
    }
    return SDL_SCANCODE_UNKNOWN;
}
