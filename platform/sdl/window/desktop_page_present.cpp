// A desktop window has no page: the back screen is a texture, and SDL's present shows it.
// Only the tests draw on a surface of our own here, and read it where it is.
#include "platform/sdl/window/window_internal.h"

bool DrawOnOwnSurface(bool) {
    return gBackScreenOnOwnSurface && CreateSurfaceBackScreen();
}

bool PresentToPage(SDL_Renderer*) {
    return SurfaceBackScreen() != nullptr;
}
