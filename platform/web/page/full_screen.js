// Full screen is the page's: the picture alone at a desk, the picture and its controls on a
// touch screen. F11 and Alt+Enter ask for the same, so the canvas keeps its 640x480. Only a
// browser that can show a page full screen is offered it; some (Safari on an iPhone) know
// only the prefixed form.
import { isTouchLayout } from "./layout.js";
import { showLine } from "./panel.js";

const canvas = document.getElementById("canvas");
const stage = document.getElementById("stage");

function fullScreenEnabled() {
  if ("fullscreenEnabled" in document) {
    return Boolean(document.fullscreenEnabled);
  }
  return Boolean(document.webkitFullscreenEnabled);
}

function toggleFullscreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
    return;
  }
  if (document.webkitFullscreenElement) {
    document.webkitExitFullscreen();
    return;
  }
  const target = isTouchLayout() ? document.documentElement : stage;
  if (target.requestFullscreen) {
    target.requestFullscreen({ navigationUI: "hide" })
      .catch((error) => showLine("hoshimi: no full screen: " + error, false));
  } else if (target.webkitRequestFullscreen) {
    target.webkitRequestFullscreen();
  }
}

export function offerFullScreen() {
  const button = document.getElementById("fullscreen");
  if (!fullScreenEnabled()) {
    button.hidden = true;
    return;
  }
  button.addEventListener("click", () => {
    toggleFullscreen();
    canvas.focus();
  });
  window.addEventListener("keydown", (event) => {
    if (event.isTrusted && (event.key === "F11" || (event.key === "Enter" && event.altKey))) {
      event.preventDefault();
      event.stopImmediatePropagation();
      toggleFullscreen();
    }
  }, true);
}
