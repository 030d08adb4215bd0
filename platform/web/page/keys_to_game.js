// Keys go to the game after a tap or a click on one of the page's own controls: the
// control would otherwise keep the focus, and Enter open the licences again, an arrow
// change the language, Enter press Full screen again, Space flip narration. A player who reaches a control with
// Tab chose the keyboard for it, and it keeps its keys.
const canvas = document.getElementById("canvas");
let clicked = null; // the control a pointer last pressed, while it keeps the focus

export function giveKeysToGame() {
  document.addEventListener("pointerdown", (event) => {
    clicked = event.target.closest?.("footer a, footer button, footer select, footer input") ?? null;
  }, true);
  window.addEventListener("keydown", (event) => {
    if (event.key === "Tab") {
      clicked = null;
      return;
    }
    if (clicked !== null && document.activeElement === clicked) {
      // The game still sees the key: its listener is the window's, further on.
      event.preventDefault();
      canvas.focus();
    }
    clicked = null;
  }, true);
}
