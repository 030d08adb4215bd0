// The game's page in a browser tab: opening it, reading its picture in the game's own
// 640x480 coordinates, holding keys and listening to its sound.
import { setTimeout as sleep } from "node:timers/promises";

export const kScreenWidth = 640;
export const kScreenHeight = 480;
// Tall enough that the picture is drawn at twice its size, lines under it included.
const kDesktopViewport = { width: 1400, height: 1140 };

// Counts the animation frames the page is given, before any of its scripts runs.
function countAnimationFrames() {
  window.hoshimiTestFrames = 0;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      window.hoshimiTestFrames += 1;
      callback(time);
    });
}

// The browser's languages as the page reads them, most wanted first.
function setBrowserLanguages(languages) {
  Object.defineProperty(navigator, "languages", { get: () => languages });
  Object.defineProperty(navigator, "language", { get: () => languages[0] });
}

// Runs in the page before its scripts: calls `wrap(module)` on the game's Module once, when
// the page makes it, before hoshimi.js fills it in (hoshimi.js assigns the same object again).
function wrapOnce(wrap) {
  let module;
  Object.defineProperty(window, "Module", {
    configurable: true,
    get: () => module,
    set: (value) => {
      if (value !== module) {
        wrap(value);
      }
      module = value;
    },
  });
}

// A `prepare` for openGame that hands the game's Module to `wrap` (which runs in the page)
// as the page makes it.
export function wrapGameModule(wrap) {
  return `(${wrapOnce})(${wrap})`;
}

// Opens the page. `query` becomes the game's environment; `prepare` runs in the page before
// its own scripts; `beforeLoad` gets the tab before it opens the page (to intercept its
// requests, say); `languages` are the browser's, Japanese unless a test says otherwise, so
// that the screens are the Japanese pictures; `viewport` is a desktop window's unless given
// (a phone's, say).
export async function openGame(browser, url,
  { query = "", prepare, beforeLoad, languages = ["ja-JP", "ja"], viewport = kDesktopViewport } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const game = { page, pageErrors: [], consoleLines: [] };
  page.on("pageerror", (error) => game.pageErrors.push(error));
  page.on("console", (message) => game.consoleLines.push(message.text()));
  await page.evaluateOnNewDocument(setBrowserLanguages, languages);
  await page.evaluateOnNewDocument(countAnimationFrames);
  if (prepare) {
    await page.evaluateOnNewDocument(prepare);
  }
  if (beforeLoad) {
    await beforeLoad(page);
  }
  await page.goto(url + query, { waitUntil: "load" });
  return game;
}

export async function until(condition, seconds, what) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await condition();
    if (value) {
      return value;
    }
    if (Date.now() > deadline) {
      throw new Error(`${what} within ${seconds}s`);
    }
    await sleep(100);
  }
}

// Where the game's picture lies on the page, in CSS pixels: the canvas holds the picture's
// own 640x480 pixels and the page scales it, so the picture is the canvas's box. Until the
// game's first frame the poster lies there instead, which is not the game's picture.
async function pictureRect(page) {
  return page.evaluate((screenWidth, screenHeight) => {
    const canvas = document.getElementById("canvas");
    const box = canvas.getBoundingClientRect();
    if (canvas.width !== screenWidth || canvas.height !== screenHeight || box.width < 1 ||
        !document.getElementById("poster").hidden) {
      return null;
    }
    return { x: box.left, y: box.top, width: box.width, height: box.height };
  }, kScreenWidth, kScreenHeight);
}

// Takes a screenshot of the picture, or of the box given, and keeps it in the page as
// 640x480 pixels (window.hoshimiTestShot), read back at the nearest pixel of each.
export async function takeShot(page, box = null) {
  const rect = box ?? await pictureRect(page);
  if (rect === null) {
    throw new Error("the canvas does not hold the 640x480 picture");
  }
  const png = await page.screenshot({ clip: rect, encoding: "base64", captureBeyondViewport: false });
  await page.evaluate(async (data, width, height) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(width, height);
    const context = canvas.getContext("2d");
    context.imageSmoothingEnabled = false;
    context.drawImage(bitmap, 0, 0, width, height);
    window.hoshimiTestShot = context.getImageData(0, 0, width, height);
  }, png, kScreenWidth, kScreenHeight);
}

// Helpers that run in the page, over the last shot and the reference pictures.
export async function inPage(page, body, ...args) {
  return page.evaluate(
    async (source, ...values) => {
      if (!window.hoshimiTestTools) {
        const pictures = new Map();
        const tools = {
          // A reference picture of the data folder, composed over black or over another.
          async picture(path, under) {
            const key = `${path}|${under ?? ""}`;
            if (!pictures.has(key)) {
              const canvas = new OffscreenCanvas(640, 480);
              const context = canvas.getContext("2d");
              context.fillStyle = "#000";
              context.fillRect(0, 0, 640, 480);
              for (const layer of [under, path].filter(Boolean)) {
                const response = await fetch(`/reference/${layer}`);
                if (!response.ok) {
                  throw new Error(`no reference picture ${layer}`);
                }
                context.drawImage(await createImageBitmap(await response.blob()), 0, 0);
              }
              pictures.set(key, context.getImageData(0, 0, 640, 480));
            }
            return pictures.get(key);
          },
          // Pixels of the area (x, y, w, h) whose channels all differ by more than the fuzz
          // (0..1) of full scale between two pictures.
          changed(a, b, [x, y, w, h], fuzz) {
            let count = 0;
            for (let row = y; row < y + h; ++row) {
              for (let column = x; column < x + w; ++column) {
                const i = (row * 640 + column) * 4;
                const distance = Math.max(
                  Math.abs(a.data[i] - b.data[i]),
                  Math.abs(a.data[i + 1] - b.data[i + 1]),
                  Math.abs(a.data[i + 2] - b.data[i + 2]),
                );
                if (distance > fuzz * 255) {
                  count += 1;
                }
              }
            }
            return count;
          },
          white(a, [x, y, w, h]) {
            let count = 0;
            for (let row = y; row < y + h; ++row) {
              for (let column = x; column < x + w; ++column) {
                const i = (row * 640 + column) * 4;
                if (a.data[i] > 225 && a.data[i + 1] > 225 && a.data[i + 2] > 225) {
                  count += 1;
                }
              }
            }
            return count;
          },
        };
        window.hoshimiTestTools = tools;
      }
      const AsyncFunction = (async () => {}).constructor;
      return new AsyncFunction("tools", "shot", "args", source)(
        window.hoshimiTestTools, window.hoshimiTestShot, values);
    },
    body,
    ...args,
  );
}

// Where each screen is told apart: its picture in an area away from particles and texts.
export const kScreens = {
  title: ["Graph/Title/タイトル仮がめん.png", [0, 380, 640, 100]],
  instructions1: ["Graph/Title/操作説明1.PNG", [0, 0, 640, 480]],
  instructions2: ["Graph/Title/操作説明2.PNG", [0, 0, 640, 480]],
  night: ["Graph/Back.png", [0, 0, 640, 300]],
  good: ["Graph/Congrats/goodend.png", [0, 160, 640, 230]],
  bad: ["Graph/Congrats/badend2.png", [0, 160, 640, 230]],
  // The title's name and the line under it, told apart by language.
  title_en: ["locale/en/Graph/Title/タイトル仮がめん.png", [0, 40, 640, 200]],
  title_ja: ["Graph/Title/タイトル仮がめん.png", [0, 40, 640, 200]],
  instructions1_en: ["locale/en/Graph/Title/操作説明1.PNG", [0, 0, 640, 480]],
};

export async function shotShows(page, name) {
  const [picture, area] = kScreens[name];
  return inPage(page, `
    const [picture, area] = args;
    return tools.picture(picture).then((reference) =>
      tools.changed(shot, reference, area, 0.12) < (area[2] * area[3]) / 50);`, picture, area);
}

export async function waitForScreen(page, name, seconds) {
  await until(async () => {
    // Until the page has placed the canvas there is no picture to read.
    if ((await pictureRect(page)) === null) {
      return false;
    }
    await takeShot(page);
    return shotShows(page, name);
  }, seconds, `the ${name} screen did not show`);
}

// Records the loudness of every buffer the game's mixer hands to the browser.
export async function listenToSound(page) {
  await until(() => page.evaluate(() => Boolean(Module.SDL2?.audio?.scriptProcessorNode)), 10,
    "the game opened no sound output");
  await page.evaluate(() => {
    const node = Module.SDL2.audio.scriptProcessorNode;
    const play = node.onaudioprocess;
    window.hoshimiTestSound = [];
    node.onaudioprocess = (event) => {
      play(event);
      const samples = event.outputBuffer.getChannelData(0);
      let sum = 0;
      for (const sample of samples) {
        sum += sample * sample;
      }
      window.hoshimiTestSound.push({ at: performance.now(), rms: Math.sqrt(sum / samples.length) });
    };
  });
}

// The loudest buffer of the last `seconds`, and how many buffers there were.
export async function recentSound(page, seconds) {
  return page.evaluate((span) => {
    const since = performance.now() - span * 1000;
    const recent = window.hoshimiTestSound.filter((buffer) => buffer.at >= since);
    return { buffers: recent.length, loudest: Math.max(0, ...recent.map((buffer) => buffer.rms)) };
  }, seconds);
}

export async function framesShown(page) {
  return page.evaluate(() => window.hoshimiTestFrames);
}

export async function pageLines(page) {
  return page.evaluate(() => [...document.querySelectorAll("#lines p")].map((line) => line.textContent));
}

// A phone held sideways, as Chromium's device emulation gives it, and the same upright.
export const kPhoneLandscape = {
  width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true,
};
export const kPhonePortrait = {
  width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false,
};

// The box of the page's element with this accessible name (a touch control), in CSS pixels.
export async function controlBox(page, name) {
  const control = await page.$(`::-p-aria(${name})`);
  return control ? control.boundingBox() : null;
}

// Puts a finger on the touch control with this accessible name; the finger stays until ended.
export async function fingerOn(page, name) {
  const box = await controlBox(page, name);
  if (box === null) {
    throw new Error(`no control named ${name}`);
  }
  return page.touchscreen.touchStart(box.x + box.width / 2, box.y + box.height / 2);
}

// Slides a finger onto another control without lifting it.
export async function slideTo(page, finger, name) {
  const box = await controlBox(page, name);
  await finger.move(box.x + box.width / 2, box.y + box.height / 2);
}

// The game frames run so far (each a pass of the game's loop), as the page counts them.
export async function gameFrames(page) {
  return page.evaluate(() => Module.hoshimiGameFrames ?? 0);
}
