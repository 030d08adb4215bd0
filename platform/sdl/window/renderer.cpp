// Creating the renderer: the kind this machine draws fastest with, then any that works.
#include "platform/sdl/window/window_internal.h"
#include "platform/system/renderer_choice.h"

// A driver asked for by name (SDL_RENDER_DRIVER) always wins.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && PreferSoftwareRenderer()) {
        // Otherwise SDL would still open a GL context to decide how to show the window.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Renderer* renderer = SDL_CreateRenderer(
                window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE)) {
            return renderer;
        }
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
        // The last resort, for a GPU that will not take a context.
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    return renderer;
}
