// The renderer choice in a browser: WebGL drawn by a software rasterizer (SwiftShader, as
// headless browsers and machines with a blocked GPU use) costs more than SDL's software
// renderer putting the finished picture into a 2D canvas.
#include "platform/system/renderer_choice.h"

#include <emscripten.h>

// The page asks its own question (page/renderer_probe.js), while the download leaves it
// idle; without it, as under Node, the software renderer is the one that surely draws.
// clang-format off
EM_JS(int, WebGlDrawnOnCpu, (), {
    const drawnOnCpu = Module["hoshimiWebGlDrawnOnCpu"];
    return typeof drawnOnCpu != "function" || drawnOnCpu() ? 1 : 0;
});
// clang-format on

bool PreferSoftwareRenderer() {
    return WebGlDrawnOnCpu() != 0;
}
