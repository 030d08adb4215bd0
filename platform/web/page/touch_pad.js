// The touch controls: they press the very keys they show, held while a finger is on them.
// A finger is the pad's wherever it lands on it, between the arrows too, and holds one key
// at a time: sliding onto a button presses it, onto another changes it.
import { useTouchLayout } from "./layout.js";
import { isPlaying } from "./playing.js";

const kKeyCodes = { ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Enter: 13 };
// Every finger the controls own, from where it lands until it is lifted, with the key it
// holds: null while it lies between the arrows or after the page let go of its key.
const heldBy = new Map();

function fingersOn(key) {
  return [...heldBy.values()].filter((held) => held === key).length;
}

function sendKey(type, key) {
  const event = new KeyboardEvent(type, { key, code: key, bubbles: true, cancelable: true });
  // The constructor leaves the legacy codes at 0; SDL reads them.
  for (const name of ["keyCode", "which"]) {
    Object.defineProperty(event, name, { get: () => kKeyCodes[key] });
  }
  window.dispatchEvent(event);
  for (const button of document.querySelectorAll(`.controls [data-key="${key}"]`)) {
    button.classList.toggle("held", type === "keydown");
  }
}

function holdKey(finger, key) {
  const before = heldBy.get(finger) ?? null;
  heldBy.set(finger, key);
  if (before === key) {
    return;
  }
  if (before !== null && fingersOn(before) === 0) {
    sendKey("keyup", before);
  }
  if (key !== null && fingersOn(key) === 1) {
    sendKey("keydown", key);
  }
}

function lift(finger) {
  if (heldBy.has(finger)) {
    holdKey(finger, null);
    heldBy.delete(finger);
  }
}

// Every key comes up; the fingers stay the pad's, and the next move of one still on a
// button presses it again.
export function releaseAllKeys() {
  for (const finger of [...heldBy.keys()]) {
    holdKey(finger, null);
  }
}

function keyUnder(event) {
  const element = document.elementFromPoint(event.clientX, event.clientY);
  const button = element && element.closest(".controls [data-key]");
  return button ? button.dataset.key : null;
}

export function pressKeysByTouch() {
  for (const controls of document.querySelectorAll(".controls")) {
    controls.addEventListener("pointerdown", (event) => {
      useTouchLayout();
      event.preventDefault();
      if (isPlaying()) {
        holdKey(event.pointerId, keyUnder(event));
      }
    });
    controls.addEventListener("pointermove", (event) => {
      if (heldBy.has(event.pointerId)) {
        holdKey(event.pointerId, isPlaying() ? keyUnder(event) : null);
      }
    });
    controls.addEventListener("contextmenu", (event) => event.preventDefault());
  }
  window.addEventListener("pointerup", (event) => lift(event.pointerId));
  // The browser has taken a finger for itself (a gesture, a call): no key may stay down on
  // the word of fingers it may no longer report.
  window.addEventListener("pointercancel", (event) => {
    lift(event.pointerId);
    releaseAllKeys();
  });
  // Keys of a page that lost the window or is hidden never come up.
  window.addEventListener("blur", releaseAllKeys);
  document.addEventListener("visibilitychange", () => document.hidden && releaseAllKeys());
}
