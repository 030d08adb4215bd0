// What every concern of the SDL layer shares: the window's screen and whether the layer
// runs. Each concern has its own internal header beside its files.
#pragma once

#include <SDL.h>

struct SdlScreen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Everything is drawn here; PresentScreen copies it into the window.
    SDL_Texture* backScreen = nullptr;
    int width = 640;
    int height = 480;
};

// Valid between a successful InitializePlatform and ShutdownPlatform; null members otherwise.
extern SdlScreen gScreen;

inline bool PlatformIsRunning() {
    return gScreen.renderer != nullptr;
}
