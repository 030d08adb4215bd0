// A desktop window has no page: SDL's present shows it.
#include "platform/sdl/window/window_internal.h"

bool PresentToPage(SDL_Renderer*) {
    return false;
}
