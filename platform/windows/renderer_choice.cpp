// The renderer choice on Windows: SDL's default, Direct3D, is a GPU's; where it cannot
// start, platform/sdl/renderer.cpp already falls back to the software renderer.
#include "platform/system/renderer_choice.h"

bool PreferSoftwareRenderer() {
    return false;
}
