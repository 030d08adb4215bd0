// The touch controls: they press the very keys they show, held while a finger is on them.
// Each finger holds one key; sliding onto another button changes it.
import { useTouchLayout } from "./layout.js";
import { isPlaying } from "./playing.js";

const kKeyCodes = { ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Enter: 13 };
const heldBy = new Map(); // finger -> key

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
  const before = heldBy.get(finger);
  if (before === key) {
    return;
  }
  heldBy.delete(finger);
  if (before !== undefined && fingersOn(before) === 0) {
    sendKey("keyup", before);
  }
  if (key !== undefined) {
    if (fingersOn(key) === 0) {
      sendKey("keydown", key);
    }
    heldBy.set(finger, key);
  }
}

export function releaseAllKeys() {
  for (const finger of [...heldBy.keys()]) {
    holdKey(finger, undefined);
  }
}

function keyUnder(event) {
  const element = document.elementFromPoint(event.clientX, event.clientY);
  const button = element && element.closest(".controls [data-key]");
  return button ? button.dataset.key : undefined;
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
        holdKey(event.pointerId, keyUnder(event));
      }
    });
    controls.addEventListener("contextmenu", (event) => event.preventDefault());
  }
  for (const kind of ["pointerup", "pointercancel"]) {
    window.addEventListener(kind, (event) => holdKey(event.pointerId, undefined));
  }
  // Keys of a hidden page never come up.
  document.addEventListener("visibilitychange", () => document.hidden && releaseAllKeys());
}
