// Whether a WebGL context is drawn by a software rasterizer, from the renderer it names.

// `gl` a WebGL context, or null where none could be made.
export function drawnOnCpuBy(gl) {
  if (!gl) {
    return true;
  }
  const info = gl.getExtension("WEBGL_debug_renderer_info");
  const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
  gl.getExtension("WEBGL_lose_context")?.loseContext();
  return ["SwiftShader", "llvmpipe", "softpipe"].some((word) => name.includes(word));
}
