// The renderer's question (renderer_probe.js), asked off the page's thread. A worker that
// cannot make a WebGL context of its own (no OffscreenCanvas, or none with WebGL) answers
// null, which says nothing of the page's WebGL: the page then asks itself.
import { drawnOnCpuBy } from "./webgl_renderer.js";

function ask() {
  if (typeof OffscreenCanvas === "undefined") {
    return null;
  }
  const gl = new OffscreenCanvas(1, 1).getContext("webgl");
  return gl ? drawnOnCpuBy(gl) : null;
}

postMessage(ask());
