#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"

SDL_Rect ComputePresentRect(int outputWidth, int outputHeight) {
    // One screen pixel per window pixel, centred if the window is ever larger.
    SDL_Rect rect{0, 0, gScreen.width, gScreen.height};
    if (outputWidth > gScreen.width) {
        rect.x = (outputWidth - gScreen.width) / 2;
    }
    if (outputHeight > gScreen.height) {
        rect.y = (outputHeight - gScreen.height) / 2;
    }
    return rect;
}

int PresentScreen() {
    if (!PlatformIsRunning()) {
        return -1;
    }
    SDL_Renderer* renderer = gScreen.renderer;
    SDL_SetRenderTarget(renderer, nullptr);
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    const SDL_Rect destination = ComputePresentRect(outputWidth, outputHeight);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, gScreen.backScreen, nullptr, &destination);
    WaitBeforePresent();
    SDL_RenderPresent(renderer);
    WaitAfterPresent();
    SDL_SetRenderTarget(renderer, gScreen.backScreen);
    FreeSilentReleasedClips();
    return 0;
}
