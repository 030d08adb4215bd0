/*
 * Shows the back screen in the window. The layout is worked out from the sizes of both, the back
 * screen is copied into it over black, and the present happens between two waits. The renderer's
 * target is the window only during this and goes back to the back screen before returning.
 */
#include <algorithm>
#include <cstdint>

#include "platform/platform.h"
#include "platform/sdl/present_layout.h"
#include "platform/sdl/sdl_bench.h"
#include "platform/sdl/sdl_internal.h"

// From double size up, only whole multiples are used: 640x480 in 1920x1080 gives scale 2, so
// 1280x960 at (320, 60). Below that the picture fills one side: in 1000x700 the height touches,
// giving 933x700 at (33, 0), smoothed.
PresentLayout ComputePresentLayout(int screenWidth, int screenHeight, int outputWidth,
                                   int outputHeight) {
    PresentLayout layout;
    // Also keeps the divisions below from dividing by zero.
    if (screenWidth <= 0 || screenHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) {
        return layout;
    }
    const int wholeScale = std::min(outputWidth / screenWidth, outputHeight / screenHeight);
    if (wholeScale >= 2) {
        layout.width = screenWidth * wholeScale;
        layout.height = screenHeight * wholeScale;
    } else {
        // Compared as cross products so that no rounding decides which side touches.
        const std::int64_t widthBound = std::int64_t{outputWidth} * screenHeight;
        const std::int64_t heightBound = std::int64_t{outputHeight} * screenWidth;
        if (widthBound <= heightBound) {
            layout.width = outputWidth;
            // Adding half the divisor rounds to the nearest pixel instead of down.
            layout.height = static_cast<int>((widthBound + screenWidth / 2) / screenWidth);
        } else {
            layout.height = outputHeight;
            layout.width = static_cast<int>((heightBound + screenHeight / 2) / screenHeight);
        }
        // A very thin output can round the other side to 0.
        layout.width = std::max(layout.width, 1);
        layout.height = std::max(layout.height, 1);
        layout.smooth = layout.width != screenWidth || layout.height != screenHeight;
    }
    layout.x = (outputWidth - layout.width) / 2;
    layout.y = (outputHeight - layout.height) / 2;
    return layout;
}

namespace {

void CopyBackScreenToWindow(SDL_Renderer* renderer) {
    SDL_SetRenderTarget(renderer, nullptr);
    // The output size counts real pixels, so a high-DPI window is filled sharply
    // rather than drawn at its logical size and stretched by the system.
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    const PresentLayout layout =
        ComputePresentLayout(gScreen.width, gScreen.height, outputWidth, outputHeight);
    const SDL_ScaleMode scaleMode = layout.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode currentMode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(gScreen.backScreen, &currentMode) != 0 ||
        currentMode != scaleMode) {
        SDL_SetTextureScaleMode(gScreen.backScreen, scaleMode);
    }
    // SDL leaves the window's contents undefined after a present, so the bars need clearing every
    // time.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (layout.width > 0 && layout.height > 0) {
        const SDL_Rect destination{layout.x, layout.y, layout.width, layout.height};
        SDL_RenderCopy(renderer, gScreen.backScreen, nullptr, &destination);
    }
}

}  // namespace

int PresentScreen() {
    if (!PlatformIsRunning()) {
        return -1;
    }
    SDL_Renderer* renderer = gScreen.renderer;
    CopyBackScreenToWindow(renderer);
    WaitBeforePresent();
    SDL_RenderPresent(renderer);
    ReportFirstPresent();
    WaitAfterPresent();
    // Without this, the next frame's drawing would go to the window.
    SDL_SetRenderTarget(renderer, gScreen.backScreen);
    // Sound work waits until the frame is shown, so it cannot delay it.
    FreeSilentReleasedClips();
    ContinueSoundDecoding();
    return 0;
}
