// Gamepads: the d-pad, the left stick and two buttons stand for the game's keys.
#include <array>
#include <iterator>
#include <vector>

#include "platform/input.h"
#include "platform/sdl/input/gamepad_table.h"
#include "platform/sdl/input/held_latch.h"
#include "platform/sdl/input/input_internal.h"
#include "platform/system/messages.h"

std::vector<Gamepad> gGamepads;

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
static_assert(std::size(kStickBindings) == kStickDirections);

// A worn stick rests a little off centre; the gap between the two thresholds keeps
// a stick held near the edge from flickering between pressed and released.
constexpr int kStickPressThreshold = 8000;
constexpr int kStickReleaseThreshold = 6000;

bool subsystemStarted = false;

Gamepad* FindGamepad(SDL_JoystickID id) {
    for (Gamepad& pad : gGamepads) {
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
        ReportProblem("gamepads will not work: %s", SDL_GetError());
        return;
    }
    subsystemStarted = true;
    // Pads already plugged in arrive as device-added events, just like those plugged in later.
}

void CloseGamepads() {
    for (Gamepad& pad : gGamepads) {
        SDL_GameControllerClose(pad.controller);
    }
    gGamepads.clear();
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
        const char* name = SDL_GameControllerNameForIndex(deviceIndex);
        ReportProblem("cannot use the gamepad %s: %s", name ? name : "(unnamed)", SDL_GetError());
        return;
    }
    Gamepad pad;
    pad.id = id;
    pad.controller = controller;
    gGamepads.push_back(pad);
}

void RemoveGamepad(SDL_JoystickID id) {
    for (auto pad = gGamepads.begin(); pad != gGamepads.end(); ++pad) {
        if (pad->id == id) {
            SDL_GameControllerClose(pad->controller);
            gGamepads.erase(pad);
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
    for (Gamepad& pad : gGamepads) {
        for (HeldLatch& button : pad.buttons) {
            button.StartFrame();
        }
        for (StickDirection& direction : pad.stick) {
            direction.latch.StartFrame();
        }
    }
}

void ForgetPadControls() {
    for (Gamepad& pad : gGamepads) {
        pad.buttons.fill(HeldLatch{});
        pad.stick.fill(StickDirection{});
    }
}

bool PadHolds(int keyCode) {
    for (const Gamepad& pad : gGamepads) {
        if (GamepadHolds(pad, keyCode)) {
            return true;
        }
    }
    return false;
}
