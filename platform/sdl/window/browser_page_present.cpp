// Showing the back screen on the page without SDL's window framebuffer, which copies each
// frame into the canvas's image data from JavaScript and then sets every pixel's alpha there,
// one byte at a time. Here compiled code reads the pixels out and sets their alpha, and the
// canvas takes them straight from the wasm heap.
#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/pictures/pictures_internal.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/window/window_internal.h"

namespace {

// Two pixels to a word, so that setting the alpha takes half the steps.
std::vector<std::uint64_t> pagePixels;

// The back screen leaves the fourth byte of a pixel unset, where a canvas reads alpha.
void MakeOpaque(std::vector<std::uint64_t>& words) {
    for (std::uint64_t& word : words) {
        word |= 0xff000000ff000000u;
    }
}

}  // namespace

// The image data is a view of the heap, made again only when the heap grows (which
// replaces its buffer) or the pixels move. Zero when the canvas has no 2D context to take
// them, as when SDL shows the window through WebGL.
// clang-format off
EM_JS(int, PutPixelsOnCanvas, (const void* pixels, int width, int height), {
    let shown = Module["hoshimiPagePresent"];
    if (!shown || shown.buffer !== HEAPU8.buffer || shown.pixels !== pixels ||
        shown.width !== width || shown.height !== height) {
        const context = Module["canvas"].getContext("2d");
        if (!context) {
            return 0;
        }
        const view = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
        shown = Module["hoshimiPagePresent"] = {
            context, image: new ImageData(view, width, height),
            buffer: HEAPU8.buffer, pixels, width, height,
        };
    }
    shown.context.putImageData(shown.image, 0, 0);
    return 1;
});
// clang-format on

bool PresentToPage(SDL_Renderer* renderer) {
    // Only the software renderer's back screen takes the canvas's byte order, red first
    // (BackScreenFormat); a GPU renderer's is ARGB8888 and shows through SDL.
    if (gScreen.backScreenFormat != SDL_PIXELFORMAT_BGR888) {
        return false;
    }
    // The canvas keeps the back screen's size (browser_window_sizing.cpp); should it ever
    // differ, SDL's present lays the picture out.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(gScreen.window, &width, &height);
    if (width != gScreen.width || height != gScreen.height) {
        return false;
    }
    CatchUpDrawing();
    pagePixels.resize((static_cast<std::size_t>(width) * height + 1) / 2);
    if (SDL_RenderReadPixels(renderer, nullptr, gScreen.backScreenFormat, pagePixels.data(),
                             width * 4) != 0) {
        return false;
    }
    MakeOpaque(pagePixels);
    return PutPixelsOnCanvas(pagePixels.data(), width, height) != 0;
}
