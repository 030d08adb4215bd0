/*
 * Resizes the window and reads its state and pixels back from SDL, touching gScreen only while the
 * platform runs.
 */
#include "platform/sdl/sdl_internal.h"
#include "platform/sdl/sdl_testing.h"

void GetWindowSize(int& width, int& height) {
    width = 0;
    height = 0;
    if (PlatformIsRunning()) {
        SDL_GetWindowSize(gScreen.window, &width, &height);
    }
}

void ResizeWindow(int width, int height) {
    if (PlatformIsRunning()) {
        SDL_SetWindowSize(gScreen.window, width, height);
    }
}

// Desktop fullscreen counts too, as its flag value includes the SDL_WINDOW_FULLSCREEN bit.
int WindowIsFullscreen() {
    return PlatformIsRunning() && (SDL_GetWindowFlags(gScreen.window) & SDL_WINDOW_FULLSCREEN) != 0
               ? 1
               : 0;
}

int PointerIsHidden() {
    return SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE ? 1 : 0;
}

std::vector<unsigned int> ReadWindowPixels(int& width, int& height) {
    width = 0;
    height = 0;
    if (!PlatformIsRunning()) {
        return {};
    }
    // The size and pixel reads below follow the current target, so null selects the window itself;
    // backScreen must be the target again afterwards.
    SDL_SetRenderTarget(gScreen.renderer, nullptr);
    SDL_GetRendererOutputSize(gScreen.renderer, &width, &height);
    std::vector<unsigned int> pixels(static_cast<std::size_t>(width) * height);
    const bool read = SDL_RenderReadPixels(gScreen.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           pixels.data(), width * 4) == 0;
    SDL_SetRenderTarget(gScreen.renderer, gScreen.backScreen);
    // A failed read gives the same answer as a platform not running: zero size, no pixels.
    if (!read) {
        width = 0;
        height = 0;
        pixels.clear();
    }
    return pixels;
}
