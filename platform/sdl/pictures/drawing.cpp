// Drawing pictures and rectangles on the back screen, with the blend mode in force.
#include <algorithm>

#include "platform/pictures.h"
#include "platform/sdl/pictures/pictures_internal.h"
#include "platform/sdl/pictures/repeated_drawing.h"
#include "platform/sdl/screen.h"
#include "platform/window.h"

namespace {

int blendMode = kBlendNone;
int blendOpacity = 255;

}  // namespace

Uint8 CurrentDrawOpacity() {
    return static_cast<Uint8>(blendMode == kBlendAlpha ? blendOpacity : 255);
}

void ResetBlendMode() {
    blendMode = kBlendNone;
    blendOpacity = 255;
}

int SetBlendMode(int mode, int param) {
    if (mode != kBlendNone && mode != kBlendAlpha) {
        return -1;
    }
    blendMode = mode;
    blendOpacity = std::clamp(param, 0, 255);
    return 0;
}

unsigned int MakeColor(int red, int green, int blue) {
    const auto channel = [](int value) {
        return static_cast<unsigned int>(std::clamp(value, 0, 255));
    };
    return 0xff000000u | channel(red) << 16 | channel(green) << 8 | channel(blue);
}

// Every frame starts with a clear, and most frames then cover the screen with a picture
// at once: a clear left for later can be dropped then, which saves filling every pixel.
int ClearScreen() {
    if (!PlatformIsRunning()) {
        return -1;
    }
    gScreen.clearPending = true;
    StartRepeatedDrawing();
    return 0;
}

void ClearIfPending() {
    if (gScreen.clearPending) {
        gScreen.clearPending = false;
        SDL_SetRenderDrawColor(gScreen.renderer, 0, 0, 0, 255);
        SDL_RenderClear(gScreen.renderer);
    }
}

int DrawRectangle(int x1, int y1, int x2, int y2, unsigned int color, int filled) {
    if (!PlatformIsRunning()) {
        return -1;
    }
    if (x2 <= x1 || y2 <= y1) {
        return 0;
    }
    CatchUpDrawing();
    SDL_Renderer* renderer = gScreen.renderer;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, (color >> 16) & 0xff, (color >> 8) & 0xff, color & 0xff,
                           CurrentDrawOpacity());
    const SDL_Rect area{x1, y1, x2 - x1, y2 - y1};
    if (filled) {
        SDL_RenderFillRect(renderer, &area);
    } else {
        SDL_RenderDrawRect(renderer, &area);
    }
    return 0;
}
