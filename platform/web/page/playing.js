// Whether the game is playing: from the start of its main until it ends or fails. The touch
// pad, the sound's line and the download's watch ask before they act.
let playing = false;

export function isPlaying() {
  return playing;
}

export function setPlaying(value) {
  playing = value;
}
