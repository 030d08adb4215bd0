// Full screen and back on F11 or Alt+Enter.
#include "platform/sdl/screen.h"
#include "platform/sdl/window/window_internal.h"
#include "platform/system/messages.h"

namespace {

// The windowed place to come back to: some video drivers leave a window that returns
// from full screen at the display's size, and with no window manager nobody else knows it.
SDL_Rect windowed{0, 0, 0, 0};

bool IsFullscreenShortcut(const SDL_Keysym& key) {
    if (key.scancode == SDL_SCANCODE_F11) {
        return true;
    }
    const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (key.mod & KMOD_ALT) != 0;
}

void EnterFullscreen(SDL_Window* window) {
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.w, &windowed.h);
    // Borderless on the window's own display, at the desktop's mode: no mode switch.
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        ReportProblem("cannot go full screen: %s", SDL_GetError());
        return;
    }
    // Asking for full screen is asking the window manager; on a bare X server the window
    // would keep its size while the picture is laid out for the whole display.
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
        PlaceWindowWithoutWindowManager(window, display);
    }
    SDL_ShowCursor(SDL_DISABLE);
}

void LeaveFullscreen(SDL_Window* window) {
    SDL_SetWindowFullscreen(window, 0);
    SDL_ShowCursor(SDL_ENABLE);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (windowed.w > 0 && (width != windowed.w || height != windowed.h)) {
        SDL_SetWindowSize(window, windowed.w, windowed.h);
    }
    if (windowed.w > 0) {
        PlaceWindowWithoutWindowManager(window, windowed);
    }
}

}  // namespace

bool HandleFullscreenKey(const SDL_Keysym& key) {
    if (!IsFullscreenShortcut(key) || !PlatformIsRunning()) {
        return false;
    }
    if (InFullscreen()) {
        LeaveFullscreen(gScreen.window);
    } else {
        EnterFullscreen(gScreen.window);
    }
    return true;
}

void StartFullscreen() {
    if (PlatformIsRunning() && !InFullscreen()) {
        EnterFullscreen(gScreen.window);
    }
}

bool InFullscreen() {
    return PlatformIsRunning() && (SDL_GetWindowFlags(gScreen.window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void GetWindowedSize(int& width, int& height) {
    width = 0;
    height = 0;
    if (!PlatformIsRunning()) {
        return;
    }
    if (InFullscreen() && windowed.w > 0) {
        width = windowed.w;
        height = windowed.h;
    } else {
        SDL_GetWindowSize(gScreen.window, &width, &height);
    }
}
