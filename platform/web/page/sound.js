// The game's sound: the browser lets it run after the player's first gesture, and until
// then a line says so.
import { isPlaying } from "./playing.js";

const soundNote = document.getElementById("sound-note");

function audioContext() {
  return window.Module?.SDL2?.audioContext;
}

// Until the browser lets audio run (most want a touch, a click or a key first), say so.
export function watchSound() {
  const timer = setInterval(() => {
    const context = audioContext();
    if (!isPlaying()) {
      clearInterval(timer);
      return;
    }
    soundNote.hidden = !context || context.state === "running";
  }, 250);
}

// Browsers count the end of a touch, not its start, as the player's permission for sound.
function startSound() {
  const context = audioContext();
  if (context && context.state !== "running") {
    context.resume().catch((error) => console.warn("hoshimi: no sound yet: " + error));
  }
}

export function unlockSoundOnGesture() {
  for (const kind of ["pointerup", "touchend", "keydown", "mousedown"]) {
    document.addEventListener(kind, startSound, true);
  }
}
