// Whether the game is playing: from the start of its main until it ends or fails. The touch
// pad, the sound's line and the download's watch ask before they act; the language switch
// asks whether a night is under way.
let playing = false;

export function isPlaying() {
  return playing;
}

export function setPlaying(value) {
  playing = value;
}

// The game marks it on Module as its scenes change.
export function isNightUnderWay() {
  return playing && window.Module.hoshimiNightUnderWay === true;
}
