// The renderer choice in a browser: WebGL drawn by a software rasterizer (SwiftShader, as
// headless browsers and machines with a blocked GPU use) costs more than SDL's software
// renderer putting the finished picture into a 2D canvas.
#include "platform/system/renderer_choice.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, WebGlDrawnOnCpu, (), {
    if (typeof document == "undefined") {
        return 1;
    }
    const gl = document.createElement("canvas").getContext("webgl");
    if (!gl) {
        return 1;
    }
    const info = gl.getExtension("WEBGL_debug_renderer_info");
    const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
    const lose = gl.getExtension("WEBGL_lose_context");
    if (lose) {
        lose.loseContext();
    }
    return ["SwiftShader", "llvmpipe", "softpipe"].some((word) => name.includes(word)) ? 1 : 0;
});
// clang-format on

bool PreferSoftwareRenderer() {
    return WebGlDrawnOnCpu() != 0;
}
