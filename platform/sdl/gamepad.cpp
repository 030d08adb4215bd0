#include <array>
#include <cstdio>
#include <iterator>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/held_latch.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/sdl/sdl_testing.h"

namespace {

struct ButtonBinding {
    int keyCode;
    SDL_GameControllerButton button;
};

// No pad button quits: a stray press must never end a night. Escape and the window do.
constexpr ButtonBinding kButtonBindings[] = {
    {kKeyUp, SDL_CONTROLLER_BUTTON_DPAD_UP},     {kKeyDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {kKeyLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {kKeyRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {kKeyEnter, SDL_CONTROLLER_BUTTON_A},        {kKeyEnter, SDL_CONTROLLER_BUTTON_START},
};

struct StickBinding {
    int keyCode;
    SDL_GameControllerAxis axis;
    int direction;
};

constexpr StickBinding kStickBindings[] = {
    {kKeyUp, SDL_CONTROLLER_AXIS_LEFTY, -1},
    {kKeyDown, SDL_CONTROLLER_AXIS_LEFTY, 1},
    {kKeyLeft, SDL_CONTROLLER_AXIS_LEFTX, -1},
    {kKeyRight, SDL_CONTROLLER_AXIS_LEFTX, 1},
};
constexpr std::size_t kStickDirections = std::size(kStickBindings);

// A worn stick rests a little off centre; the gap between the two thresholds keeps
// a stick held near the edge from flickering between pressed and released.
constexpr int kStickPressThreshold = 8000;
constexpr int kStickReleaseThreshold = 6000;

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

bool subsystemStarted = false;
std::vector<Gamepad> gamepads;

Gamepad* FindGamepad(SDL_JoystickID id) {
    for (Gamepad& pad : gamepads) {
        if (pad.id == id) {
            return &pad;
        }
    }
    return nullptr;
}

bool GamepadHolds(const Gamepad& pad, int keyCode) {
    for (const ButtonBinding& binding : kButtonBindings) {
        if (binding.keyCode == keyCode && pad.buttons[binding.button].held) {
            return true;
        }
    }
    for (std::size_t i = 0; i < kStickDirections; ++i) {
        if (kStickBindings[i].keyCode == keyCode && pad.stick[i].latch.held) {
            return true;
        }
    }
    return false;
}

}  // namespace

void OpenGamepads() {
    // Without this SDL drops pad events whenever no window has keyboard focus, which under
    // the offscreen driver is always. While the game waits in the background the event
    // handling ignores the pad itself.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "hoshimi: gamepads will not work: %s\n", SDL_GetError());
        return;
    }
    subsystemStarted = true;
    // Pads already plugged in arrive as device-added events, just like those plugged in later.
}

void CloseGamepads() {
    for (Gamepad& pad : gamepads) {
        SDL_GameControllerClose(pad.controller);
    }
    gamepads.clear();
    if (subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        subsystemStarted = false;
    }
}

void AddGamepad(int deviceIndex) {
    if (!subsystemStarted || !SDL_IsGameController(deviceIndex)) {
        return;
    }
    // A pad present at start-up can be announced twice; the instance id tells.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || FindGamepad(id) != nullptr) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        std::fprintf(stderr, "hoshimi: cannot use the gamepad %s: %s\n",
                     SDL_GameControllerNameForIndex(deviceIndex), SDL_GetError());
        return;
    }
    Gamepad pad;
    pad.id = id;
    pad.controller = controller;
    gamepads.push_back(pad);
}

void RemoveGamepad(SDL_JoystickID id) {
    for (auto pad = gamepads.begin(); pad != gamepads.end(); ++pad) {
        if (pad->id == id) {
            SDL_GameControllerClose(pad->controller);
            gamepads.erase(pad);
            return;
        }
    }
}

void SetPadButtonHeld(SDL_JoystickID id, int button, bool held) {
    Gamepad* pad = FindGamepad(id);
    if (pad == nullptr || button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) {
        return;
    }
    if (held) {
        pad->buttons[button].Press();
    } else {
        pad->buttons[button].Release();
    }
}

void SetPadAxis(SDL_JoystickID id, int axis, int value) {
    Gamepad* pad = FindGamepad(id);
    if (pad == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < kStickDirections; ++i) {
        if (kStickBindings[i].axis != axis) {
            continue;
        }
        StickDirection& direction = pad->stick[i];
        const int push = value * kStickBindings[i].direction;
        if (!direction.engaged && push > kStickPressThreshold) {
            direction.engaged = true;
            direction.latch.Press();
        } else if (direction.engaged && push < kStickReleaseThreshold) {
            direction.engaged = false;
            direction.latch.Release();
        }
    }
}

void StartPadFrame() {
    for (Gamepad& pad : gamepads) {
        for (HeldLatch& button : pad.buttons) {
            button.StartFrame();
        }
        for (StickDirection& direction : pad.stick) {
            direction.latch.StartFrame();
        }
    }
}

void ForgetPadControls() {
    for (Gamepad& pad : gamepads) {
        pad.buttons.fill(HeldLatch{});
        pad.stick.fill(StickDirection{});
    }
}

bool PadHolds(int keyCode) {
    for (const Gamepad& pad : gamepads) {
        if (GamepadHolds(pad, keyCode)) {
            return true;
        }
    }
    return false;
}

int OpenGamepadCount() {
    return static_cast<int>(gamepads.size());
}
