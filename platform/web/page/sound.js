// The game's sound: the browser lets it run after the player's first gesture, and until
// then a line says so.
import { isPlaying } from "./playing.js";

const soundNote = document.getElementById("sound-note");

function audioContext() {
  return window.Module?.SDL2?.audioContext;
}

// SDL opens its sound in the context it finds here; made while the page waits for the
// game's download, it is not made in the game's start. A desktop's Chromium starts its
// audio process for it, a quarter of a second here. Where it cannot be made, SDL tries
// again and reports why.
export function makeAudioContext(game) {
  game.SDL2 ??= {};
  if (game.SDL2.audioContext || typeof AudioContext === "undefined") {
    return;
  }
  try {
    game.SDL2.audioContext = new AudioContext();
  } catch (error) {
    console.warn("hoshimi: no sound context yet: " + error);
  }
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
