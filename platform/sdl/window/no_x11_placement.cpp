// Without X11 every system the game runs on has a window manager of its own.
#include "platform/sdl/window/window_internal.h"

void PlaceWindowWithoutWindowManager(SDL_Window*, const SDL_Rect&) {}
