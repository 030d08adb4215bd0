// Showing the back screen in a window of any size, then waiting for the next frame.
#include "platform/present_layout.h"
#include "platform/sdl/audio/audio_internal.h"
#include "platform/sdl/pacing/frame_pacing.h"
#include "platform/sdl/pictures/pictures_internal.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/speech/speech_internal.h"
#include "platform/sdl/window/window_internal.h"
#include "platform/window.h"

void CopyBackScreenToWindow(SDL_Renderer* renderer) {
    // Pixels of our own have no window to go to; their renderer draws into them alone.
    if (SurfaceBackScreen() != nullptr) {
        return;
    }
    CatchUpDrawing();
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
    // Only the bars beside the picture need the black; filling under it would be wasted.
    if (layout.x > 0 || layout.y > 0 || layout.width < outputWidth ||
        layout.height < outputHeight) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    if (layout.width > 0 && layout.height > 0) {
        const SDL_Rect destination{layout.x, layout.y, layout.width, layout.height};
        SDL_RenderCopy(renderer, gScreen.backScreen, nullptr, &destination);
    }
}

int PresentScreen() {
    if (!PlatformIsRunning()) {
        return -1;
    }
    SDL_Renderer* renderer = gScreen.renderer;
    if (FrameWillBeShown()) {
        if (!PresentToPage(renderer)) {
            CopyBackScreenToWindow(renderer);
            WaitBeforePresent();
            SDL_RenderPresent(renderer);
        }
        ReportFirstPresent();
    }
    HandOverSpokenLine();
    WaitAfterPresent();
    SDL_SetRenderTarget(renderer, gScreen.backScreen);
    FreeSilentReleasedClips();
    ContinueSoundDecoding();
    return 0;
}
