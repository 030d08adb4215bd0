// Creating the renderer: the kind this machine draws fastest with, then any that works.
#include "platform/sdl/window/window_internal.h"
#include "platform/system/renderer_choice.h"

namespace {

// The software renderer draws into the window's surface, and unless told otherwise SDL shows
// that surface through a GL context of its own, uploading the whole picture every frame:
// five times the CPU of showing it directly, where the GL is drawn on the CPU too.
void ShowSoftwareDrawingDirectly() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

// A driver asked for by name (SDL_RENDER_DRIVER) always wins.
bool SoftwareRendererChosen() {
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return named != nullptr ? SDL_strcasecmp(named, "software") == 0 : PreferSoftwareRenderer();
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool software) {
    if (software) {
        ShowSoftwareDrawingDirectly();
        if (SDL_Renderer* renderer = SDL_CreateRenderer(
                window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE)) {
            return renderer;
        }
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
        // The last resort, for a GPU that will not take a context.
        ShowSoftwareDrawingDirectly();
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    return renderer;
}

// A GPU renderer converts for free, so only the software one follows the window. Its window
// surface is RGB888 on most systems and BGR888 in a browser's canvas.
Uint32 BackScreenFormat(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
        return SDL_PIXELFORMAT_ARGB8888;
    }
    const SDL_Surface* windowSurface = SDL_GetWindowSurface(window);
    const bool redInLowByte = windowSurface != nullptr && windowSurface->format->Rmask == 0xff;
    return redInLowByte ? SDL_PIXELFORMAT_BGR888 : SDL_PIXELFORMAT_RGB888;
}
