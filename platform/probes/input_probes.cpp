// Probes of the gamepads.
#include "platform/probes/testing_probes.h"
#include "platform/sdl/gamepad_table.h"

int OpenGamepadCount() {
    return static_cast<int>(gGamepads.size());
}
