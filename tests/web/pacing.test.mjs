// The game keeps 60 steps a second when the browser gives fewer animation frames: a phone in
// a low-power mode (30 a second) or a 50 Hz display; and when it rounds their times, as
// privacy-minded browsers do, to as much as 100 ms. The animation frames are held to the
// rate in the page itself, and the game's frames are counted between two of them. And the
// game's start, which runs to its first frame with no wait of its own, gives the page turns.
// HOSHIMI_WEB_PAGE is the page's folder, HOSHIMI_DATA the native build's data folder.
import assert from "node:assert/strict";
import { test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { openGame, waitForScreen, wrapGameModule } from "./lib/game_page.mjs";
import { servePageInBrowser } from "./lib/page_under_test.mjs";


// The schedule counts from one origin, so its error cannot grow with time: twenty seconds
// show the rate of the two-minute night as well as the whole night would.
const kSeconds = 20;
const kFrameMilliseconds = 1000 / 60;
// The most game frames the page runs in one animation frame to catch up.
const kMostFramesPerAnimationFrame = 4;

const session = servePageInBrowser();

// Runs in the page before its scripts: animation frames come `rate` times a second, each
// with the time of its tick as a display's would, rounded down to `rounding` milliseconds
// where that is given, and each tick notes the game frames run by then (for the tick before
// it, whose frames have all run) at its real time.
function holdAnimationFrames(rate, rounding) {
  const period = 1000 / rate;
  const start = performance.now();
  let waiting = [];
  let timer = null;
  let nextId = 1;
  let lastTick = null;
  window.hoshimiTestTicks = [];
  window.hoshimiTestFrames = 0;
  const tick = (time) => {
    timer = null;
    if (lastTick !== null && window.Module && Module.hoshimiGameFrames !== undefined) {
      window.hoshimiTestTicks.push({ time: lastTick, frames: Module.hoshimiGameFrames });
    }
    lastTick = time;
    window.hoshimiTestFrames += 1;
    const callbacks = waiting;
    waiting = [];
    const given = rounding ? Math.floor(time / rounding) * rounding : time;
    for (const [, callback] of callbacks) {
      callback(given);
    }
  };
  window.requestAnimationFrame = (callback) => {
    waiting.push([nextId, callback]);
    if (timer === null) {
      // The next tick of the display's clock, and never a second one for a tick already
      // given: a timer may fire a little before its time.
      const now = performance.now();
      let due = start + (Math.floor((now - start) / period) + 1) * period;
      if (lastTick !== null && due < lastTick + period) {
        due = lastTick + period;
      }
      timer = setTimeout(() => tick(due), due - now);
    }
    return nextId++;
  };
  window.cancelAnimationFrame = (id) => {
    waiting = waiting.filter(([waitingId]) => waitingId !== id);
  };
}

const displays = [
  { rate: 30 },
  { rate: 50 },
  { rate: 60, rounding: 100 },
];

for (const { rate, rounding = 0 } of displays) {
  const rounded = rounding ? `, their times rounded to ${rounding} ms,` : "";
  test(`at ${rate} animation frames a second${rounded} the night runs 60 game frames a second`, { timeout: 90_000 }, async () => {
    const game = await openGame(session.browser, session.server.url, { prepare: `(${holdAnimationFrames})(${rate}, ${rounding})` });
    const { page } = game;
    await waitForScreen(page, "title", 30);
    await page.keyboard.down("Enter");
    await waitForScreen(page, "night", 20);
    await page.keyboard.up("Enter");
    const first = await page.evaluate(() => window.hoshimiTestTicks.length);
    await sleep(kSeconds * 1000);
    const ticks = await page.evaluate((from) => window.hoshimiTestTicks.slice(from), first);
    const [start, end] = [ticks[0], ticks.at(-1)];
    const span = end.time - start.time;
    const animationRate = ((ticks.length - 1) * 1000) / span;
    // Fewer come where the machine is slower than the display: the game asks late for one.
    assert.ok(animationRate < rate * 1.03,
      `animation frames came ${animationRate.toFixed(1)} a second, more than ${rate}`);
    // Where the page itself stalls for longer than the game catches up on (four frames in
    // one animation frame), the game starts counting afresh by design: such a gap counts
    // as what the game ran in it. Given rounded times, the game knows when the stall ended
    // only to a rounding, so the rounding after it counts as what the game ran too. Anywhere
    // else the frames must keep to 60 a second.
    let expected = 0;
    let stalls = 0;
    for (let i = 1; i < ticks.length; ++i) {
      const due = (ticks[i].time - ticks[i - 1].time) / kFrameMilliseconds;
      if (due > kMostFramesPerAnimationFrame) {
        ++stalls;
        let last = i;
        while (last + 1 < ticks.length && ticks[last + 1].time <= ticks[i].time + rounding) {
          ++last;
        }
        expected += ticks[last].frames - ticks[i - 1].frames;
        i = last;
      } else {
        expected += due;
      }
    }
    assert.ok(stalls <= ticks.length / 50, `the page stalled ${stalls} times in ${ticks.length} ticks`);
    const ran = end.frames - start.frames;
    assert.ok(Math.abs(ran - expected) <= 2,
      `${ran} game frames in ${(span / 1000).toFixed(3)} s, where 60 a second make ${expected.toFixed(1)}`);
    // A night of 7200 frames lasts its two minutes.
    const nightSeconds = (7200 * span) / ran / 1000;
    assert.ok(Math.abs(nightSeconds - 120) < 0.5, `the night would last ${nightSeconds.toFixed(2)} s`);
    assert.deepEqual(game.pageErrors.map(String), []);
    await page.close();
  });
}

// Runs in the page, given the game's Module as the page makes it: from the moment the page
// calls the game's main until the game's first frame, a chain of zero-delay timers counts
// the turns the page is given.
function countTurnsWhileStarting(module) {
  window.hoshimiTestTurns = null;
  const countTurns = () => {
    window.hoshimiTestTurns = 0;
    const turn = () => {
      if (!window.Module.hoshimiFirstFrameShown) {
        window.hoshimiTestTurns += 1;
        setTimeout(turn, 0);
      }
    };
    setTimeout(turn, 0);
  };
  // hoshimi.js sets Module.ccall; the page calls main through it.
  let ccall;
  Object.defineProperty(module, "ccall", {
    configurable: true,
    get: () => ccall,
    set: (given) => {
      ccall = (name, ...rest) => {
        if (name === "main") {
          countTurns();
        }
        return given(name, ...rest);
      };
    },
  });
}

test("the page has turns while the game starts, before its first frame", { timeout: 60_000 }, async () => {
  const game = await openGame(session.browser, session.server.url, { prepare: wrapGameModule(countTurnsWhileStarting) });
  const { page } = game;
  await waitForScreen(page, "title", 30);
  // In one task from main to the first frame, no turn would come between them.
  const turns = await page.evaluate(() => window.hoshimiTestTurns);
  assert.ok(turns > 0, `the page had ${turns} turns between the game's start and its first frame`);
  assert.deepEqual(game.pageErrors.map(String), []);
  await page.close();
});
