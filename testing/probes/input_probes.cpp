// Probes of the gamepads.
#include "platform/sdl/input/gamepad_table.h"
#include "testing/probes/testing_probes.h"

int OpenGamepadCount() {
    return static_cast<int>(gGamepads.size());
}
