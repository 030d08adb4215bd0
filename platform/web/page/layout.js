// Where the picture and the controls sit: a desk's layout or a touch screen's, the stage
// upright, and the picture's size in the room it has.
const canvas = document.getElementById("canvas");
const stage = document.getElementById("stage");
const kScreenWidth = 640;
const kScreenHeight = 480;
// Whether the page is laid out for a touch screen, with its controls beside the picture.
let touchLayout = false;

export function isTouchLayout() {
  return touchLayout;
}

// The picture: whole steps from 2x in a desktop window's room, as the desktop game does;
// on a touch screen as large as fits beside the controls. Whole steps stay pixel-sharp,
// anything else is scaled smoothly.
function fitPicture() {
  const room = stage.getBoundingClientRect();
  const ratio = window.devicePixelRatio || 1;
  const width = room.width * ratio;
  const height = room.height * ratio;
  const fit = Math.min(width / kScreenWidth, height / kScreenHeight);
  const whole = Math.floor(fit);
  const scale = !touchLayout && whole >= 2 ? whole : fit;
  canvas.style.width = (kScreenWidth * scale) / ratio + "px";
  canvas.style.height = (kScreenHeight * scale) / ratio + "px";
  canvas.classList.toggle("smooth", scale !== Math.floor(scale));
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
