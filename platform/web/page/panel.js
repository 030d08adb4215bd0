// What the page tells the player: the panel over the picture (the download, the end of a
// run, a failure) and the lines under the picture.
import { isTouchLayout } from "./layout.js";

const panel = document.getElementById("panel");
const panelText = document.getElementById("panel-text");
const stall = document.getElementById("stall");
const again = document.getElementById("again");
const soundNote = document.getElementById("sound-note");
const lines = document.getElementById("lines");
const kLineSecondsOverPicture = 8;

export function showLine(text, fatal) {
  const line = document.createElement("p");
  line.textContent = text;
  if (fatal) {
    line.className = "fatal";
  }
  lines.appendChild(line);
  // On a touch screen the lines lie over the picture: a passing one goes after a while.
  if (!fatal && isTouchLayout()) {
    setTimeout(() => line.remove(), kLineSecondsOverPicture * 1000);
  }
}

export function showPanelText(text) {
  panelText.textContent = text;
}

// The run is over: its line, and a button that starts the page again, on a panel that
// covers the picture; while the game downloads it only held a line under the poster.
export function showPanel(text, button) {
  panel.classList.remove("loading");
  panelText.textContent = text;
  stall.hidden = true;
  again.textContent = button;
  again.hidden = false;
  panel.hidden = false;
  soundNote.hidden = true;
  again.focus();
}

export function hidePanel() {
  panel.hidden = true;
}

export function isStallShown() {
  return !stall.hidden;
}

// The download has stopped: its line, and the button to start again.
export function showStall(button) {
  stall.hidden = false;
  again.textContent = button;
  again.hidden = false;
}

export function hideStall() {
  stall.hidden = true;
  again.hidden = true;
}

export function offerAgain() {
  again.addEventListener("click", () => location.reload());
}

// A download under way while the game plays has stopped: a line under the picture, with a
// button to start again, until it moves on.
let stallLine = null;

export function showStallLine(text, button) {
  if (stallLine !== null) {
    return;
  }
  stallLine = document.createElement("p");
  stallLine.textContent = text + " ";
  const again = document.createElement("button");
  again.textContent = button;
  again.addEventListener("click", () => location.reload());
  stallLine.appendChild(again);
  lines.appendChild(stallLine);
}

export function hideStallLine() {
  stallLine?.remove();
  stallLine = null;
}
