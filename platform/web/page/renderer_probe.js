// Whether this browser's WebGL is drawn by a software rasterizer (SwiftShader, as headless
// browsers and machines with a blocked GPU use): the game then draws on the CPU into a 2D
// canvas, which costs less.
let drawnOnCpu;

function probe() {
  const gl = document.createElement("canvas").getContext("webgl");
  if (!gl) {
    return true;
  }
  const info = gl.getExtension("WEBGL_debug_renderer_info");
  const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
  gl.getExtension("WEBGL_lose_context")?.loseContext();
  return ["SwiftShader", "llvmpipe", "softpipe"].some((word) => name.includes(word));
}

export function webGlDrawnOnCpu() {
  drawnOnCpu ??= probe();
  return drawnOnCpu;
}
