// The open gamepads and what each holds, shared with the probes that count them.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <vector>

#include "platform/sdl/input/held_latch.h"

// Up, down, left and right on the left stick.
constexpr std::size_t kStickDirections = 4;

struct StickDirection {
    HeldLatch latch;
    bool engaged = false;
};

struct Gamepad {
    SDL_JoystickID id = -1;
    SDL_GameController* controller = nullptr;
    std::array<HeldLatch, SDL_CONTROLLER_BUTTON_MAX> buttons{};
    std::array<StickDirection, kStickDirections> stick{};
};

extern std::vector<Gamepad> gGamepads;
