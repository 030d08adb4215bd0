// Probes of the window, the back screen and the frame pacing.
#include "platform/sdl/pacing/frame_pacing.h"
#include "platform/sdl/pictures/pictures_internal.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/window/window_internal.h"
#include "testing/probes/bench_probes.h"
#include "testing/probes/testing_probes.h"

unsigned int ReadBackScreenPixel(int x, int y) {
    // Coordinates run from 0 to width - 1 and height - 1; a pixel outside them gives 0, as does a
    // read that fails further down.
    if (!PlatformIsRunning() || x < 0 || y < 0 || x >= gScreen.width || y >= gScreen.height) {
        return 0;
    }
    Uint32 pixel = 0;
    const SDL_Rect area{x, y, 1, 1};
    // SDL reads from whichever target is current, so the back screen is selected before the
    // drawing is caught up and the pixel read.
    SDL_SetRenderTarget(gScreen.renderer, gScreen.backScreen);
    CatchUpDrawing();
    if (SDL_RenderReadPixels(gScreen.renderer, &area, SDL_PIXELFORMAT_ARGB8888, &pixel,
                             sizeof pixel) != 0) {
        return 0;
    }
    return pixel;
}

void DrawBackScreenOnOwnSurface(bool onOwnSurface) {
    gBackScreenOnOwnSurface = onOwnSurface;
}

bool WindowShownThroughGl() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

const char* RendererName() {
    SDL_RendererInfo info;
    if (!PlatformIsRunning() || SDL_GetRendererInfo(gScreen.renderer, &info) != 0) {
        return "";
    }
    return info.name;
}

const char* FramePacingMethod() {
    if (!gFramePacing.enabled) {
        return "off";
    }
    return gFramePacing.method == PacingMethod::kVsync ? "vsync" : "limiter";
}

int SetFramePacing(int enabled) {
    // The flag is stored before the two calls, so they run with the new setting in place. Any
    // nonzero value enables pacing.
    gFramePacing.enabled = enabled != 0;
    ApplyVsync();
    RestartFramePacing();
    return 0;
}

namespace {

// Kept from start-up, before PretendDisplay replaces gDisplayFacts, so that a rate of 0 has the
// real functions to go back to.
const DisplayFacts kRealDisplay = gDisplayFacts;
// The lambdas in PretendDisplay capture nothing and read these two when called, so the values must
// outlive that call.
int pretendedRate = 0;
bool pretendedVsyncWaits = false;

}  // namespace

void PretendDisplay(int refreshRate, bool vsyncWaits) {
    pretendedRate = refreshRate;
    pretendedVsyncWaits = vsyncWaits;
    gDisplayFacts = kRealDisplay;
    if (refreshRate != 0) {
        gDisplayFacts = DisplayFacts{[] { return pretendedRate; },
                                     [] { return pretendedVsyncWaits; }, [] { return true; }};
    }
    // Another display altogether, even where its rate matches the one before.
    ForgetPacingDisplay();
}

void GetWindowSize(int& width, int& height) {
    width = 0;
    height = 0;
    if (PlatformIsRunning()) {
        SDL_GetWindowSize(gScreen.window, &width, &height);
    }
}

void ResizeWindow(int width, int height) {
    if (PlatformIsRunning()) {
        SDL_SetWindowSize(gScreen.window, width, height);
    }
}

int WindowIsFullscreen() {
    // SDL's desktop full screen flag contains this bit too, so both kinds of full screen give 1.
    return PlatformIsRunning() && (SDL_GetWindowFlags(gScreen.window) & SDL_WINDOW_FULLSCREEN) != 0
               ? 1
               : 0;
}

int PointerIsHidden() {
    return SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE ? 1 : 0;
}

std::vector<unsigned int> ReadWindowPixels(int& width, int& height) {
    width = 0;
    height = 0;
    if (!PlatformIsRunning()) {
        return {};
    }
    // A null target is the window itself; the read would otherwise come from the back screen.
    SDL_SetRenderTarget(gScreen.renderer, nullptr);
    SDL_GetRendererOutputSize(gScreen.renderer, &width, &height);
    std::vector<unsigned int> pixels(static_cast<std::size_t>(width) * height);
    // The pitch is four bytes per ARGB8888 pixel, with no padding between rows: a width of 640
    // gives 2560 bytes a row.
    const bool read = SDL_RenderReadPixels(gScreen.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           pixels.data(), width * 4) == 0;
    // Put back before the result is looked at, so later drawing reaches the back screen even after
    // a failed read.
    SDL_SetRenderTarget(gScreen.renderer, gScreen.backScreen);
    if (!read) {
        // The sizes are zeroed with the pixels, so a caller never sees dimensions that an empty
        // vector doesn't match.
        width = 0;
        height = 0;
        pixels.clear();
    }
    return pixels;
}

void HoldWindowSaves(bool held) {
    gWindowSavesHeld = held;
}

int WindowSavesStarted() {
    return gWindowSavesStarted;
}
