// Where the picture and the controls sit: a desk's layout or a touch screen's, the stage
// upright, and the picture's size in the room it has, for the canvas and the poster alike.
const canvas = document.getElementById("canvas");
const poster = document.getElementById("poster");
const stage = document.getElementById("stage");
// Whether the page is laid out for a touch screen, with its controls beside the picture.
let touchLayout = false;
// The game's rule for the picture's size (page/fit.wasm), once it has arrived.
let fit = null;
let ruleArrived;
// Settles once the picture has its size, and the poster can show.
export const pictureSized = new Promise((resolve) => {
  ruleArrived = resolve;
});

export function isTouchLayout() {
  return touchLayout;
}

// The picture's size is the game's to say, in the room's device pixels: whole steps from
// 2x in a desk's room, as the desktop window has them, and on a touch screen as large as
// fits beside the controls. Whole steps stay pixel-sharp, anything else is scaled
// smoothly. The poster takes the canvas's size, so the game's first frame lands where
// the poster was; until the rule has arrived neither is fitted, and the poster not shown.
export function fitPicture() {
  if (fit === null) {
    return;
  }
  const room = stage.getBoundingClientRect();
  const ratio = window.devicePixelRatio || 1;
  const [width, height, smooth] = fit(Math.floor(room.width * ratio),
    Math.floor(room.height * ratio), touchLayout ? 1 : 0);
  if (width === 0) {
    return;
  }
  for (const picture of [canvas, poster]) {
    picture.style.width = width / ratio + "px";
    picture.style.height = height / ratio + "px";
    picture.classList.toggle("smooth", smooth === 1);
  }
}

// The rule is the game's own (present_layout.cpp), built on its own into a wasm of a few
// hundred bytes that arrives long before the game's; hoshimi.wasm answers the same through
// hoshimi_fit_picture, but only once it is there. One that does not load stops the page as
// a missing module does.
async function loadFitRule() {
  const address = new URL("fit.wasm", import.meta.url).href;
  let instance;
  try {
    ({ instance } = await WebAssembly.instantiateStreaming(fetch(address)));
  } catch {
    // A host that serves .wasm files without their type: the bytes, then.
    const response = await fetch(address);
    if (!response.ok) {
      throw new Error("could not load " + address);
    }
    ({ instance } = await WebAssembly.instantiate(await response.arrayBuffer()));
  }
  const rule = instance.exports;
  rule._initialize?.();
  fit = (width, height, filled) =>
    new Int32Array(rule.memory.buffer, rule.hoshimi_fit(width, height, filled), 3);
  fitPicture();
  ruleArrived();
}

function showLayout(touch) {
  if (touchLayout === touch) {
    return;
  }
  touchLayout = touch;
  document.documentElement.classList.toggle("touch", touch);
  fitPicture();
}

export function useTouchLayout() {
  showLayout(true);
}

// A phone or a tablet (a coarse pointer first) is laid out for touch from the start and
// stays so. A desk with a touch screen keeps the desk's layout until a finger is used, and
// goes back to it when a key or the mouse is: the touch pad's own keys are not the
// player's, nor are the mouse events a browser makes up from a touch.
export function fitPageToScreen() {
  loadFitRule();
  new ResizeObserver(fitPicture).observe(stage);
  window.addEventListener("resize", fitPicture);
  window.addEventListener("touchstart", useTouchLayout, { capture: true, passive: true });
  if (window.matchMedia("(pointer: coarse)").matches) {
    useTouchLayout();
    return;
  }
  const useDeskLayout = () => showLayout(false);
  window.addEventListener("keydown", (event) => event.isTrusted && useDeskLayout(), true);
  for (const kind of ["pointerdown", "pointermove"]) {
    window.addEventListener(kind, (event) => event.pointerType === "mouse" && useDeskLayout(), true);
  }
}
