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

export function isNightUnderWay() {
  return playing && window.Module.ccall("hoshimi_night_under_way", "number", [], []) === 1;
}
