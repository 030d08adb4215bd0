// Drawing on the page without SDL's window framebuffer, which copies each frame into the
// canvas's image data from JavaScript and then sets every pixel's alpha there, one byte at a
// time. Here the software renderer draws into pixels of our own in the canvas's byte order
// (surface_back_screen.cpp), compiled code sets their alpha, and the canvas takes them
// straight from the wasm heap.
#include <cstdint>
#include <cstring>

#include "platform/sdl/pictures/pictures_internal.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/window/window_internal.h"
#include "platform/system/messages.h"
#include "platform/system/page_canvas.h"

namespace {

bool canvasRefused = false;

// The renderer leaves the fourth byte of a pixel unset. Two pixels a step; memcpy keeps the
// word access legal and compiles to a plain load and store.
void MakeOpaque(unsigned char* pixels, std::size_t bytes) {
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, pixels + i, 8);
        word |= 0xff000000ff000000u;
        std::memcpy(pixels + i, &word, 8);
    }
    for (; i + 4 <= bytes; i += 4) {
        pixels[i + 3] = 0xff;
    }
}

}  // namespace

// Only the software renderer; a GPU renderer draws through WebGL and SDL shows it.
bool DrawOnOwnSurface(bool software) {
    canvasRefused = false;
    return software && CreateSurfaceBackScreen();
}

bool PresentToPage(SDL_Renderer* renderer) {
    SDL_Surface* screen = SurfaceBackScreen();
    if (screen == nullptr) {
        return false;
    }
    CatchUpDrawing();
    SDL_RenderFlush(renderer);
    auto* pixels = static_cast<unsigned char*>(screen->pixels);
    MakeOpaque(pixels, static_cast<std::size_t>(screen->pitch) * screen->h);
    if (!PutPixelsOnCanvas(pixels, screen->w, screen->h) && !canvasRefused) {
        canvasRefused = true;
        ReportProblem("cannot show the picture: the page's canvas refuses 2D drawing");
    }
    return true;
}
