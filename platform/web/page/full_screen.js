// Full screen is the page's: the picture alone at a desk, the picture and its controls on a
// touch screen. F11 and Alt+Enter ask for the same, so the canvas keeps its 640x480.
import { isTouchLayout } from "./layout.js";
import { showLine } from "./panel.js";

const canvas = document.getElementById("canvas");
const stage = document.getElementById("stage");

function toggleFullscreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
    return;
  }
  const target = isTouchLayout() ? document.documentElement : stage;
  if (target.requestFullscreen) {
    target.requestFullscreen({ navigationUI: "hide" })
      .catch((error) => showLine("hoshimi: no full screen: " + error, false));
  }
}

export function offerFullScreen() {
  document.getElementById("fullscreen").addEventListener("click", () => {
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
