// Frame rate, CPU per frame and start-up of the browser version in headless Chromium.
// Usage: node frames.mjs PAGE_FOLDER DATA_FOLDER [seconds]
// For a desk (each renderer) and for a phone (a touch screen of 844x390 at three device
// pixels to one, its CPU as is and slowed 4x as a phone's would be): the game frames and the
// animation frames a second on the title and then in the night, the main thread's busy time
// per game frame (Chromium's TaskDuration) and the CPU of all of Chromium's processes per
// game frame; and the time from the page's start to its first frame. First, the floor the
// browser sets for any page that shows a 640x480 picture each frame.
import { readFileSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { setTimeout as sleep } from "node:timers/promises";
import { launchBrowser } from "../../tests/web/lib/browser.mjs";
import {
  framesShown, gameFrames, kPhoneLandscape, openGame, until, waitForScreen,
} from "../../tests/web/lib/game_page.mjs";
import { serveFolder } from "../../tests/web/lib/server.mjs";

const [pageFolder, dataFolder, secondsText = "10"] = process.argv.slice(2);
const seconds = Number(secondsText);
const ticksPerSecond = Number(execFileSync("getconf", ["CLK_TCK"]).toString());

// CPU seconds of a process and all its descendants, from /proc.
function treeCpuSeconds(pid) {
  let ticks = 0;
  const stack = [pid];
  while (stack.length > 0) {
    const current = stack.pop();
    try {
      const fields = readFileSync(`/proc/${current}/stat`, "utf8").split(") ")[1].split(" ");
      ticks += Number(fields[11]) + Number(fields[12]);
      const children = readFileSync(`/proc/${current}/task/${current}/children`, "utf8").trim();
      stack.push(...children.split(/\s+/).filter(Boolean).map(Number));
    } catch {
      // gone meanwhile
    }
  }
  return ticks / ticksPerSecond;
}

async function taskSeconds(session) {
  const { metrics } = await session.send("Performance.getMetrics");
  return metrics.find((metric) => metric.name === "TaskDuration").value;
}

async function measure(browser, session, page, what) {
  const frames0 = await gameFrames(page);
  const shown0 = await framesShown(page);
  const task0 = await taskSeconds(session);
  const cpu0 = treeCpuSeconds(browser.process().pid);
  const start = performance.now();
  await sleep(seconds * 1000);
  const elapsed = (performance.now() - start) / 1000;
  const frames = (await gameFrames(page)) - frames0;
  const shown = (await framesShown(page)) - shown0;
  const task = (await taskSeconds(session)) - task0;
  const cpu = treeCpuSeconds(browser.process().pid) - cpu0;
  console.log(
    `  ${what.padEnd(8)} ${(frames / elapsed).toFixed(1).padStart(6)} game frames/s` +
      ` (${(shown / elapsed).toFixed(1)} animation frames/s)` +
      `   main thread ${((task * 1000) / frames).toFixed(2).padStart(6)} ms/frame` +
      `   all of Chromium ${((cpu * 1000) / frames).toFixed(2).padStart(6)} ms/frame`);
}

async function run(server, { renderer, phone = false, throttle = 1 }) {
  const browser = await launchBrowser();
  try {
    const query = `?HOSHIMI_REPORT_FIRST_FRAME=1${renderer ? `&SDL_RENDER_DRIVER=${renderer}` : ""}`;
    const game = await openGame(browser, server.url,
      phone ? { query, viewport: kPhoneLandscape } : { query });
    const { page } = game;
    const session = await page.createCDPSession();
    await session.send("Performance.enable");
    if (throttle > 1) {
      await page.emulateCPUThrottling(throttle);
    }
    const line = await until(
      () => game.consoleLines.find((text) => text.startsWith("hoshimi: first frame presented at")),
      60, "no first frame");
    const firstFrame = Number(line.split(" at ")[1]);
    const used = await page.evaluate(() => (document.getElementById("canvas").getContext("2d") ? "2d canvas" : "WebGL"));
    const where = phone ? `a phone, CPU ${throttle === 1 ? "as is" : `${throttle}x slower`}` : "a desk";
    console.log(`${where}, ${renderer ?? "the game's choice"} (draws into a ${used}); first frame ${(firstFrame * 1000).toFixed(0)} ms after the page's start`);
    await waitForScreen(page, "title", 30);
    await measure(browser, session, page, "title");
    await page.keyboard.down("Enter");
    await waitForScreen(page, "night", 15);
    await page.keyboard.up("Enter");
    await measure(browser, session, page, "night");
  } finally {
    await browser.close();
  }
}

// The floor the browser itself sets: a page that only puts a 640x480 picture on its canvas
// every animation frame, from a WebAssembly memory as the game does, changed a little each
// time so that the canvas is shown anew.
function putPictureEveryFrame() {
  const context = document.getElementById("canvas").getContext("2d");
  const memory = new WebAssembly.Memory({ initial: 32 });
  const bytes = new Uint8Array(memory.buffer, 0, 640 * 480 * 4);
  bytes.fill(255);
  const image = new ImageData(new Uint8ClampedArray(memory.buffer, 0, bytes.length), 640, 480);
  window.floorFrames = 0;
  const frame = () => {
    window.floorFrames += 1;
    bytes[(window.floorFrames * 4) % bytes.length] ^= 1;
    context.putImageData(image, 0, 0);
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

async function runFloor() {
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1400, height: 1140 });
    await page.setContent('<canvas id="canvas" width="640" height="480"' +
      ' style="width: 1280px; height: 960px; image-rendering: pixelated"></canvas>');
    const session = await page.createCDPSession();
    await session.send("Performance.enable");
    await page.evaluate(putPictureEveryFrame);
    await sleep(2000);
    const frames0 = await page.evaluate(() => window.floorFrames);
    const task0 = await taskSeconds(session);
    await sleep(seconds * 1000);
    const frames = (await page.evaluate(() => window.floorFrames)) - frames0;
    const task = (await taskSeconds(session)) - task0;
    console.log("a desk, a page that only puts a 640x480 picture on its canvas each frame");
    console.log(`  floor    main thread ${((task * 1000) / frames).toFixed(2).padStart(6)} ms/frame`);
  } finally {
    await browser.close();
  }
}

const server = await serveFolder(pageFolder, { mounts: { "/reference/": dataFolder } });
try {
  await runFloor();
  for (const renderer of [undefined, "software", "opengles2"]) {
    await run(server, { renderer });
  }
  for (const throttle of [1, 4]) {
    await run(server, { phone: true, throttle });
  }
} finally {
  await server.close();
}
