// The game as the page runs it: the Module object hoshimi.js reads, main started once the
// runtime is ready, and the panel once main has ended.
/* global ENV */
import { fail, showProgress, stopWatchingDownload } from "./download_and_errors.js";
import { decodedPicture } from "./decoded_pictures.js";
import { chooseGameLanguage, say } from "./language.js";
import { fitPicture } from "./layout.js";
import { narrationForGame, startingNarration } from "./narration.js";
import { fetchFilesAfterTitle } from "./night_files.js";
import { hidePanel, showLine, showPanel } from "./panel.js";
import { setPlaying } from "./playing.js";
import { takeDownPoster } from "./poster.js";
import { probeRendererOffThread, webGlDrawnOnCpu } from "./renderer_probe.js";
import { makeAudioContext, watchSound } from "./sound.js";
import { writeTitleFiles } from "./title_files.js";
import { releaseAllKeys } from "./touch_pad.js";

const canvas = document.getElementById("canvas");

function ended(code) {
  setPlaying(false);
  releaseAllKeys();
  if (code === 0) {
    showPanel(say("遊んでくれてありがとう。"), say("もう一度遊ぶ"));
  } else {
    showPanel(say("ゲームを始められませんでした。下の行に理由があります。"), say("もう一度"));
  }
}

async function startGame() {
  const game = window.Module;
  const language = chooseGameLanguage(game);
  try {
    await writeTitleFiles(game, language);
  } catch (error) {
    fail(String(error.message || error));
    return;
  }
  stopWatchingDownload();
  hidePanel();
  setPlaying(true);
  canvas.focus();
  watchSound();
  game.ccall("hoshimi_choose_narration", "number", ["number"], [startingNarration()]);
  fitPicture();
  let result;
  try {
    // main blocks in the game's own loop; under ASYNCIFY the call comes back as a
    // promise that settles when the loop ends (Escape).
    result = game.ccall("main", "number", [], [], { async: true });
  } catch (error) {
    fail(String(error));
    return;
  }
  Promise.resolve(result).then(ended, (error) => fail(String(error)));
  // The title plays while the rest comes.
  fetchFilesAfterTitle(game, language);
}

// The Module object exists before hoshimi.js runs, which reads it; `gameScript` is
// hoshimi.js's address.
export function loadGame(gameScript) {
  window.Module = {
    canvas: canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    hoshimiShowLine: showLine,
    hoshimiFirstFrame: takeDownPoster,
    hoshimiWebGlDrawnOnCpu: webGlDrawnOnCpu,
    hoshimiDecodedPicture: decodedPicture,
    setStatus: showProgress,
    // Until page/night_files.js has written them all into the file system.
    hoshimiTitlePagesPercent: 0,
    hoshimiNightFilesPercent: 0,
    ...narrationForGame(),
    // Query parameters become the game's environment, as SDL's variables and
    // HOSHIMI_REPORT_FIRST_FRAME are on the desktop: ?SDL_RENDER_DRIVER=opengles2
    preRun: [() => {
      for (const [name, value] of new URLSearchParams(location.search)) {
        if (name !== "lang" && name !== "narration") {
          ENV[name] = value;
        }
      }
    }],
    onRuntimeInitialized: startGame,
    // Emscripten's words for a .wasm that does not load, or does not compile or link (a
    // copy cut short, or another build's), do not name it.
    onAbort: (what) => fail(/fetching of the wasm|^(CompileError|LinkError)\b/.test(String(what))
      ? "could not load hoshimi.wasm (" + what + ")" : String(what)),
  };
  canvas.addEventListener("click", () => canvas.focus());
  // Asked for beside the script, which would ask for them only once it has come and run.
  for (const file of ["hoshimi.wasm", "hoshimi.data"]) {
    const link = document.createElement("link");
    Object.assign(link, { rel: "preload", as: "fetch", crossOrigin: "anonymous" });
    link.href = new URL(file, gameScript).href;
    document.head.appendChild(link);
  }
  const script = document.createElement("script");
  script.src = gameScript;
  document.body.appendChild(script);
  // What the game's start would ask of the browser, asked before it: each is tens of
  // milliseconds on a phone, in one task with everything else. The renderer's question is
  // asked in a worker, and here, while the download leaves the page idle, only where no
  // worker can.
  const whenIdle = (then) =>
    ("requestIdleCallback" in window ? requestIdleCallback(then) : setTimeout(then, 0));
  probeRendererOffThread(() => whenIdle(webGlDrawnOnCpu));
  whenIdle(() => makeAudioContext(window.Module));
}
