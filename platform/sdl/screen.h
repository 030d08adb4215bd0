// What every concern of the SDL layer shares: the window's screen and whether the layer
// runs. Each concern has its own internal header beside its files.
#pragma once

#include <SDL.h>

struct SdlScreen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Everything is drawn here; PresentScreen copies it into the window. Null when the
    // renderer draws on a surface of our own (SurfaceBackScreen), its own target.
    SDL_Texture* backScreen = nullptr;
    // With the software renderer the back screen, and the pictures after it, take the
    // window's own byte order, so that drawing a picture and presenting copy whole rows
    // where a conversion would touch every pixel (BackScreenFormat).
    Uint32 backScreenFormat = SDL_PIXELFORMAT_ARGB8888;
    // A clear not done yet: a picture that covers the whole back screen makes it needless,
    // and anything else drawn or shown does it first.
    bool clearPending = false;
    int width = 640;
    int height = 480;
};

// Valid between a successful InitializePlatform and ShutdownPlatform; null members otherwise.
extern SdlScreen gScreen;

inline bool PlatformIsRunning() {
    return gScreen.renderer != nullptr;
}
