// The canvas takes the pixels straight from the wasm heap: no copy in JavaScript, and no
// pass over them there to set their alpha.
#include "platform/system/page_canvas.h"

#include <emscripten.h>

// The image data is a view of the heap, made again only when the heap grows (which
// replaces its buffer) or the pixels move.
// clang-format off
EM_JS(int, ShowHeapPixelsOnCanvas, (const void* pixels, int width, int height), {
    const canvas = Module["canvas"];
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
    }
    let shown = Module["hoshimiPagePresent"];
    if (!shown || shown.buffer !== HEAPU8.buffer || shown.pixels !== pixels ||
        shown.width !== width || shown.height !== height) {
        const context = canvas.getContext("2d");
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

bool PutPixelsOnCanvas(const void* pixels, int width, int height) {
    return ShowHeapPixelsOnCanvas(pixels, width, height) != 0;
}
