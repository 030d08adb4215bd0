/*
 * Reads one drawn pixel back and tells whether a mixer channel is playing, both giving 0 while the
 * layer or its audio is down.
 */
#include <SDL_mixer.h>

#include "platform/sdl/sdl_internal.h"
#include "platform/sdl/sdl_testing.h"

unsigned int ReadBackScreenPixel(int x, int y) {
    if (!PlatformIsRunning() || x < 0 || y < 0 || x >= gScreen.width || y >= gScreen.height) {
        return 0;
    }
    Uint32 pixel = 0;
    const SDL_Rect area{x, y, 1, 1};
    SDL_SetRenderTarget(gScreen.renderer, gScreen.backScreen);
    if (SDL_RenderReadPixels(gScreen.renderer, &area, SDL_PIXELFORMAT_ARGB8888, &pixel,
                             sizeof pixel) != 0) {
        // A failed read therefore looks the same as transparent black.
        return 0;
    }
    return pixel;
}

int IsMixerChannelPlaying(int channel) {
    return AudioIsOpen() && Mix_Playing(channel) ? 1 : 0;
}
