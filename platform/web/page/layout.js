// Where the picture and the controls sit: a desk's layout or a touch screen's, the stage
// upright, and the picture's size in the room it has.
import { isPlaying } from "./playing.js";

const canvas = document.getElementById("canvas");
const stage = document.getElementById("stage");
// Whether the page is laid out for a touch screen, with its controls beside the picture.
let touchLayout = false;

export function isTouchLayout() {
  return touchLayout;
}

// The picture's size is the game's to say, in the room's device pixels: whole steps from
// 2x in a desk's room, as the desktop window has them, and on a touch screen as large as
// fits beside the controls. Whole steps stay pixel-sharp, anything else is scaled
// smoothly. Until the game runs, the panel covers the canvas at its own size.
export function fitPicture() {
  if (!isPlaying()) {
    return;
  }
  const room = stage.getBoundingClientRect();
  const ratio = window.devicePixelRatio || 1;
  // Called straight, not through ccall, which answers with a promise while the game waits
  // for a frame.
  const game = window.Module;
  const fitted = game._hoshimi_fit_picture(Math.floor(room.width * ratio),
    Math.floor(room.height * ratio), touchLayout ? 1 : 0);
  const [width, height, smooth] = game.UTF8ToString(fitted).split(" ").map(Number);
  if (width === 0) {
    return;
  }
  canvas.style.width = width / ratio + "px";
  canvas.style.height = height / ratio + "px";
  canvas.classList.toggle("smooth", smooth === 1);
}

// In portrait the picture takes the width and the controls the room under it.
function fitPortraitStage() {
  if (touchLayout && window.innerHeight > window.innerWidth) {
    stage.style.height = Math.min(window.innerWidth * 0.75, window.innerHeight * 0.6) + "px";
  } else {
    stage.style.height = "";
  }
}

function showLayout(touch) {
  if (touchLayout === touch) {
    return;
  }
  touchLayout = touch;
  document.documentElement.classList.toggle("touch", touch);
  fitPortraitStage();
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
  new ResizeObserver(fitPicture).observe(stage);
  window.addEventListener("resize", fitPicture);
  window.addEventListener("resize", fitPortraitStage);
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
