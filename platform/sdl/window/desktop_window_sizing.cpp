// A desktop window: the player resizes it, and it is drawn at the display's own pixels, so
// a high-DPI screen gets a sharp picture rather than one stretched by the system.
#include "platform/sdl/screen.h"
#include "platform/sdl/window/window_internal.h"

Uint32 WindowSizingFlags() {
    return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
}

// The size the window had last time.
void ChooseWindowSize(int&, int&) {}
