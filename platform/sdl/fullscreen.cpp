// Full screen and back on F11 or Alt+Enter.
#include "platform/sdl/sdl_internal.h"

namespace {

// The windowed size to come back to: some video drivers leave a window that
// returns from full screen at the display's size.
int windowedWidth = 0;
int windowedHeight = 0;

bool IsFullscreenShortcut(const SDL_Keysym& key) {
    if (key.scancode == SDL_SCANCODE_F11) {
        return true;
    }
    const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (key.mod & KMOD_ALT) != 0;
}

void EnterFullscreen(SDL_Window* window) {
    SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
    // Borderless on the window's own display, at the desktop's mode: no mode switch.
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        ReportProblem("cannot go full screen: %s", SDL_GetError());
        return;
    }
    SDL_ShowCursor(SDL_DISABLE);
}

void LeaveFullscreen(SDL_Window* window) {
    SDL_SetWindowFullscreen(window, 0);
    SDL_ShowCursor(SDL_ENABLE);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (windowedWidth > 0 && (width != windowedWidth || height != windowedHeight)) {
        SDL_SetWindowSize(window, windowedWidth, windowedHeight);
    }
}

}  // namespace

bool HandleFullscreenKey(const SDL_Keysym& key) {
    if (!IsFullscreenShortcut(key) || !PlatformIsRunning()) {
        return false;
    }
    SDL_Window* window = gScreen.window;
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) {
        LeaveFullscreen(window);
    } else {
        EnterFullscreen(window);
    }
    return true;
}
