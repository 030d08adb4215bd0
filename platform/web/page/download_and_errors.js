// The download's progress and its stall, and whatever goes wrong with the game: each said
// on the page, which never stays blank.
import { say } from "./language.js";
import {
  hideStall, isStallShown, showLine, showPanel, showPanelText, showStall,
} from "./panel.js";
import { isPlaying, setPlaying } from "./playing.js";
import { releaseAllKeys } from "./touch_pad.js";

// A download that brings nothing new for this long gets a line and a way to start again.
const kStallSeconds = 10;
const pageAddress = location.href.split(/[?#]/)[0];
let failed = false;
let lastProgress = performance.now();
let lastBytes = "";
let stallWatch;

export function fail(what) {
  console.error("hoshimi: " + what);
  if (failed) {
    return;
  }
  failed = true;
  setPlaying(false);
  releaseAllKeys();
  showLine("hoshimi: " + what, true);
  showPanel(say("ゲームが止まりました: %s").replace("%s", () => what), say("もう一度"));
}

// Only the game's own scripts stop it: the page, its modules and the game's script. An error
// from a browser extension or another script on the page stays in the console.
function ownScriptTest(gameScript) {
  const modules = new URL("page/", pageAddress).href;
  return (address) => {
    const plain = String(address || "").split(/[?#]/)[0];
    return plain === pageAddress || plain === gameScript || plain.startsWith(modules);
  };
}

function ownFailureTest(isOwnScript) {
  return (error) => {
    if (typeof WebAssembly !== "undefined" && error instanceof WebAssembly.RuntimeError) {
      return true;
    }
    // The browser's refusals (sound before a gesture, full screen) are not failures: the
    // game plays on without them.
    if (error instanceof DOMException) {
      return false;
    }
    const stack = error && typeof error.stack === "string" ? error.stack : "";
    const firstPlace = /(https?:\/\/[^\s)]+?):\d+:\d+/.exec(stack);
    return firstPlace !== null && isOwnScript(firstPlace[1]);
  };
}

// `gameScript` is the full address of the game's script (hoshimi.js).
export function catchFailures(gameScript) {
  const isOwnScript = ownScriptTest(gameScript);
  const isOwnFailure = ownFailureTest(isOwnScript);
  // A script of the page that does not load shows as an error on its element; a poster
  // that does not is only a picture less while the game downloads.
  window.addEventListener("error", (event) => {
    if (event.target && event.target !== window) {
      if (event.target instanceof HTMLScriptElement && isOwnScript(event.target.src)) {
        fail("could not load " + event.target.src);
      }
    } else if (isOwnScript(event.filename) || isOwnFailure(event.error)) {
      fail(event.message || "an error in the page");
    }
  }, true);
  window.addEventListener("unhandledrejection", (event) => {
    if (isOwnFailure(event.reason)) {
      fail(String(event.reason));
    } else {
      console.warn("hoshimi: not the game's:", event.reason);
    }
  });
}

// A download that stops bringing anything says so, and offers to start again.
export function watchDownload() {
  stallWatch = setInterval(() => {
    if (failed || isPlaying()) {
      clearInterval(stallWatch);
      return;
    }
    if (performance.now() - lastProgress > kStallSeconds * 1000 && !isStallShown()) {
      showStall(say("もう一度"));
      console.warn("hoshimi: the download has stalled");
    }
  }, 1000);
}

// A download of the page's own (a pack) has brought something: not stalled.
export function noteDownloadProgress() {
  lastProgress = performance.now();
  hideStall();
}

export function stopWatchingDownload() {
  clearInterval(stallWatch);
}

// Emscripten's status line, "Downloading data... (bytes/total)", as the loading line's
// percentage.
export function showProgress(text) {
  // The data may still be arriving after something else failed.
  if (failed || isPlaying()) {
    return;
  }
  const progress = /\((\d+)\/(\d+)\)/.exec(text || "");
  if (progress && Number(progress[2]) > 0) {
    const percent = Math.floor((100 * Number(progress[1])) / Number(progress[2]));
    if (progress[1] !== lastBytes) {
      lastProgress = performance.now();
      hideStall();
    }
    lastBytes = progress[1];
    showPanelText(say("読み込み中…") + " " + percent + "%");
  }
}
