// Where the picture and the controls sit: a desk's layout or a touch screen's, the stage
// upright, and the picture's size in the room it has.
const canvas = document.getElementById("canvas");
const stage = document.getElementById("stage");
const kScreenWidth = 640;
const kScreenHeight = 480;
// Set once the page is laid out for a touch screen, with its controls beside the picture.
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

export function useTouchLayout() {
  if (touchLayout) {
    return;
  }
  touchLayout = true;
  document.documentElement.classList.add("touch");
  fitPortraitStage();
  fitPicture();
}

// A touch screen is known by its coarse pointer, or else by its first touch.
export function fitPageToScreen() {
  new ResizeObserver(fitPicture).observe(stage);
  window.addEventListener("resize", fitPicture);
  window.addEventListener("resize", fitPortraitStage);
  if (window.matchMedia("(pointer: coarse)").matches) {
    useTouchLayout();
  }
  window.addEventListener("touchstart", useTouchLayout, { capture: true, passive: true });
}
