// Whether this browser's WebGL is drawn by a software rasterizer (SwiftShader, as headless
// browsers and machines with a blocked GPU use): the game then draws on the CPU into a 2D
// canvas, which costs less. Making a WebGL context to ask takes tens of milliseconds, so it
// is asked in a worker (renderer_probe_worker.js) while the game downloads; where a worker
// cannot ask, or has not answered by the game's start, the page asks on its own thread.
import { drawnOnCpuBy } from "./webgl_renderer.js";

let drawnOnCpu;

export function webGlDrawnOnCpu() {
  drawnOnCpu ??= drawnOnCpuBy(document.createElement("canvas").getContext("webgl"));
  return drawnOnCpu;
}

// `askHere` is how the page asks on its own thread, later, should the worker not answer.
export function probeRendererOffThread(askHere) {
  let worker;
  try {
    worker = new Worker(new URL("renderer_probe_worker.js", import.meta.url));
  } catch {
    askHere();
    return;
  }
  const done = () => worker.terminate();
  worker.onmessage = ({ data }) => {
    done();
    if (typeof data === "boolean") {
      drawnOnCpu ??= data;
    } else {
      askHere();
    }
  };
  worker.onerror = (event) => {
    event.preventDefault();
    done();
    askHere();
  };
}
