// The poster: while hoshimi.wasm is held back, as on a slow link, the page already shows
// the title's picture in its language where the game's picture will be; once the wasm
// arrives, the game's first frame takes that very box and the poster is gone, and nothing on
// the page has moved on the way. At a desk and on a phone either way up. HOSHIMI_WEB_PAGE is the page's folder, HOSHIMI_DATA the native build's data
// folder.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  kPhoneLandscape, kPhonePortrait, openGame, shotShows, takeShot, until, waitForScreen,
} from "./lib/game_page.mjs";
import { servePageInBrowser } from "./lib/page_under_test.mjs";

const session = servePageInBrowser();

// Opens the page with hoshimi.wasm's request held until `release` is called.
async function openWithWasmHeld(options) {
  let held = null;
  let released = false;
  const game = await openGame(session.browser, session.server.url, {
    ...options,
    beforeLoad: async (page) => {
      await page.setRequestInterception(true);
      page.on("request", (request) => {
        if (!released && new URL(request.url()).pathname.endsWith("/hoshimi.wasm")) {
          held = request;
        } else {
          request.continue();
        }
      });
    },
    // Whether the canvas held a picture in the turn the poster went: a poster gone before
    // the game's first frame would leave the player a black box.
    // And how far the page's boxes moved on their own (the layout shift a browser counts).
    prepare: () => {
      window.hoshimiTestShift = 0;
      new PerformanceObserver((list) => {
        for (const shift of list.getEntries()) {
          window.hoshimiTestShift += shift.hadRecentInput ? 0 : shift.value;
        }
      }).observe({ type: "layout-shift", buffered: true });
      document.addEventListener("DOMContentLoaded", () => {
        const poster = document.getElementById("poster");
        new MutationObserver(() => {
          if (!poster.hidden) {
            return;
          }
          const canvas = document.getElementById("canvas");
          const copy = new OffscreenCanvas(64, 48).getContext("2d");
          copy.drawImage(canvas, 0, 0, 64, 48);
          const pixels = copy.getImageData(0, 0, 64, 48).data;
          let lit = 0;
          for (let i = 0; i < pixels.length; i += 4) {
            lit += pixels[i + 3] === 255 && pixels[i] + pixels[i + 1] + pixels[i + 2] > 30 ? 1 : 0;
          }
          window.hoshimiTestLitAtFirstFrame = lit;
        }).observe(poster, { attributes: true, attributeFilter: ["hidden"] });
      });
    },
  });
  await until(() => held !== null, 10, "the page asked for no hoshimi.wasm");
  game.release = () => {
    released = true;
    return held.continue();
  };
  return game;
}

function boxOf(page, selector) {
  return page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    return element.checkVisibility() && box.width > 0
      ? { x: box.left, y: box.top, width: box.width, height: box.height } : null;
  });
}

function assertSameBox(actual, expected, what) {
  for (const side of ["x", "y", "width", "height"]) {
    assert.ok(Math.abs(actual[side] - expected[side]) < 0.5,
      `${what}: ${JSON.stringify(actual)} is not ${JSON.stringify(expected)}`);
  }
}

async function posterGivesWayToTitle({ options, language }) {
  const game = await openWithWasmHeld(options);
  const { page } = game;
  const poster = await until(async () => await page.$eval("#poster", (image) => image.complete &&
    image.naturalWidth > 0) && boxOf(page, "#poster"), 10, "no poster while the wasm was held");
  assert.match(await page.$eval("#poster", (image) => image.src), new RegExp(`/page/poster-${language}\\.webp$`));
  assert.equal(await page.$eval("#poster", (image) => image.alt), "");
  await takeShot(page, poster);
  assert.ok(await shotShows(page, `title_${language}`), `the poster is not the ${language} title`);
  assertSameBox(await boxOf(page, "#canvas"), poster, "the canvas is not where the poster is");
  assert.match(await page.$eval("#panel-text", (line) => line.checkVisibility() && line.textContent),
    language === "ja" ? /^読み込み中/ : /^Loading/);

  await game.release();
  await waitForScreen(page, `title_${language}`, 30);
  assert.equal(await page.$eval("#poster", (image) => image.checkVisibility()), false);
  assertSameBox(await boxOf(page, "#canvas"), poster, "the game's first frame moved");
  assert.ok(await page.evaluate(() => window.hoshimiTestLitAtFirstFrame) > 64 * 48 / 2,
    "the poster went before the canvas held the game's picture");
  const { posterShown, wasmAsked } = await page.evaluate(() => new Promise((resolve) => {
    new PerformanceObserver((list, observer) => {
      observer.disconnect();
      const shown = list.getEntries().find((entry) => entry.element?.id === "poster");
      const wasm = performance.getEntriesByType("resource").find((entry) => entry.name.endsWith("/hoshimi.wasm"));
      resolve({ posterShown: shown?.startTime ?? null, wasmAsked: wasm?.startTime ?? null });
    }).observe({ type: "largest-contentful-paint", buffered: true });
  }));
  // Downloads begun before the poster was on the screen would have shared the link with it.
  assert.ok(posterShown !== null && wasmAsked !== null && posterShown <= wasmAsked,
    `hoshimi.wasm was asked for at ${wasmAsked} ms, before the poster was shown at ${posterShown} ms`);
  const shift = await page.evaluate(() => window.hoshimiTestShift);
  assert.ok(shift < 0.01, `the page's boxes moved as it loaded (a layout shift of ${shift})`);
  assert.deepEqual(game.pageErrors, []);
  await page.close();
}

describe("the poster until the game's first frame", { timeout: 180_000 }, () => {
  test("?lang=en at a desk: the English title, then the game's in its box", () =>
    posterGivesWayToTitle({ options: { query: "?lang=en" }, language: "en" }));
  test("a Japanese browser at a desk: the Japanese title, then the game's in its box", () =>
    posterGivesWayToTitle({ options: {}, language: "ja" }));
  test("on a phone held sideways, ?lang=ja in an English browser", () =>
    posterGivesWayToTitle({
      options: { query: "?lang=ja", languages: ["en-US", "en"], viewport: kPhoneLandscape },
      language: "ja",
    }));
  test("on a phone held upright, in English", () =>
    posterGivesWayToTitle({
      options: { languages: ["en-US", "en"], viewport: kPhonePortrait },
      language: "en",
    }));
});
