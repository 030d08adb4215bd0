// The back screen as pixels of our own: the software renderer draws into them as its own
// target, so whoever shows them reads them where they are, with no copy out of a texture.
#include "platform/sdl/screen.h"
#include "platform/sdl/window/window_internal.h"

bool gBackScreenOnOwnSurface = false;

namespace {

SDL_Surface* backScreenSurface = nullptr;

}  // namespace

bool CreateSurfaceBackScreen() {
    // Red in the low byte, as a canvas takes its pixels; the fourth byte is left unset.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, gScreen.width, gScreen.height, 32,
                                                          SDL_PIXELFORMAT_BGR888);
    // Rows with nothing between them, so that the pixels are one picture as they lie.
    if (surface == nullptr || surface->pitch != gScreen.width * 4) {
        SDL_FreeSurface(surface);
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        SDL_FreeSurface(surface);
        return false;
    }
    backScreenSurface = surface;
    gScreen.renderer = renderer;
    gScreen.backScreenFormat = SDL_PIXELFORMAT_BGR888;
    gScreen.backScreen = nullptr;
    return true;
}

SDL_Surface* SurfaceBackScreen() {
    return backScreenSurface;
}

// After the renderer that draws into it is destroyed.
void DestroySurfaceBackScreen() {
    SDL_FreeSurface(backScreenSurface);
    backScreenSurface = nullptr;
}

void CopyBackScreenInto(SDL_Texture* copy) {
    if (backScreenSurface != nullptr) {
        SDL_RenderFlush(gScreen.renderer);
        SDL_UpdateTexture(copy, nullptr, backScreenSurface->pixels, backScreenSurface->pitch);
        return;
    }
    SDL_SetRenderTarget(gScreen.renderer, copy);
    SDL_SetTextureBlendMode(gScreen.backScreen, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(gScreen.renderer, gScreen.backScreen, nullptr, nullptr);
    SDL_SetRenderTarget(gScreen.renderer, gScreen.backScreen);
}
