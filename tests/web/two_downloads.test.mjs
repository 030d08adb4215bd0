// The page's downloads: the title plays on what comes with the game, while the instruction
// pages' pictures (pages-<language>.data) and the night's files (night.data) are still on
// their way; a player who turns the title's page or starts the night before they have all
// come waits under a line that says so, can still leave with Escape, and the page turns or
// the night starts once they are here. The files are held back by the test, the slowest
// network there is, and let go when it says.
// HOSHIMI_WEB_PAGE is the page's folder, HOSHIMI_DATA the native build's data folder.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { inPage, openGame, shotShows, takeShot, until, waitForScreen } from "./lib/game_page.mjs";
import { servePageInBrowser } from "./lib/page_under_test.mjs";

const session = servePageInBrowser();

// Opens the page with `heldFile` held back until `release` is called.
async function openWithHeld(query, heldFile = "night.data") {
  const held = [];
  const requested = [];
  let holding = true;
  const game = await openGame(session.browser, session.server.url, {
    query,
    beforeLoad: async (page) => {
      await page.setRequestInterception(true);
      page.on("request", (request) => {
        requested.push(new URL(request.url()).pathname);
        if (holding && new URL(request.url()).pathname.endsWith(`/${heldFile}`)) {
          held.push(request);
        } else {
          request.continue();
        }
      });
    },
  });
  game.release = () => {
    holding = false;
    for (const request of held.splice(0)) {
      request.continue();
    }
  };
  game.heldAsked = () => held.length > 0;
  game.requested = requested;
  return game;
}

const kWaitingLine = /The night is still on its way… \d+ %/;
// Opens the page in English with the night's files held, and Enter through the title's
// pages to the waiting screen.
async function startNightEarly() {
  const game = await openWithHeld("?lang=en");
  await waitForScreen(game.page, "title_en", 30);
  await game.page.keyboard.down("Enter");
  await until(() => waitingShows(game.page), 20, "no waiting screen after the title");
  await game.page.keyboard.up("Enter");
  return game;
}

const narrated = (page) => page.$eval("#narrated", (region) => region.textContent);

// The waiting screen: its line handed to the live region, and drawn in white letters
// across the middle of a screen that is neither the title's pages nor the night.
async function waitingShows(page) {
  if (!kWaitingLine.test(await narrated(page))) {
    return false;
  }
  await takeShot(page);
  const line = await inPage(page, "return tools.white(shot, [150, 228, 340, 24]);");
  return line > 40 && !(await shotShows(page, "instructions2")) && !(await shotShows(page, "night"));
}

describe("the title's download and the night's", { timeout: 240_000 }, () => {
  test("the title plays while the night's files are held back, and nothing fails to load", async () => {
    const game = await openWithHeld("?lang=en");
    const { page } = game;
    await waitForScreen(page, "title_en", 30);
    await until(() => game.heldAsked(), 10, "the page did not ask for night.data");
    // Past the title's guard against a page turned at once.
    await sleep(1500);
    await page.keyboard.down("Enter");
    await sleep(300);
    await page.keyboard.up("Enter");
    await waitForScreen(page, "instructions1_en", 10);
    assert.equal(await page.evaluate(() => Module.hoshimiNightFilesPercent), 0);
    // The title's pictures of the page's language only.
    assert.ok(game.requested.includes("/title-en.data"), "the English title pictures were not fetched");
    assert.ok(!game.requested.includes("/title-ja.data"), "the Japanese title pictures were fetched too");
    assert.ok(!game.requested.includes("/pages-ja.data"), "the Japanese instructions were fetched too");
    assert.deepEqual(game.consoleLines.filter((line) => /cannot load/.test(line)), []);
    assert.deepEqual(game.pageErrors, []);
    game.release();
    await page.close();
  });

  test("a night started early waits under its line, then starts once the files are here", async () => {
    const game = await startNightEarly();
    const { page } = game;
    // Still waiting a while later: the game holds, the page goes on.
    await sleep(1500);
    assert.ok(await waitingShows(page), "the waiting screen went away while the files were held");
    game.release();
    await waitForScreen(page, "night", 20);
    assert.equal(await page.evaluate(() => Module.hoshimiNightFilesPercent), 100);
    assert.deepEqual(game.consoleLines.filter((line) => /cannot load/.test(line)), []);
    assert.deepEqual(game.pageErrors, []);
    await page.close();
  });

  test("Escape leaves the game while it waits for the night's files", async () => {
    const game = await startNightEarly();
    const { page } = game;
    await page.keyboard.press("Escape");
    await until(() => page.$eval("#panel", (panel) => !panel.hidden), 10, "Escape did not end the game");
    assert.equal(await page.$eval("#panel-text", (text) => text.textContent), "Thanks for playing.");
    game.release();
    assert.deepEqual(game.pageErrors, []);
    await page.close();
  });

  test("a page turned before its pictures are here waits under its line, then turns", async () => {
    const game = await openWithHeld("?lang=en", "pages-en.data");
    const { page } = game;
    await waitForScreen(page, "title_en", 30);
    await until(() => game.heldAsked(), 10, "the page did not ask for pages-en.data");
    assert.ok(!game.requested.includes("/night.data"), "the night came before the pages");
    await sleep(1500);
    await page.keyboard.press("Enter");
    await until(async () => /The instructions are still on their way… \d+ %/.test(await narrated(page)), 10,
      "no waiting line after Enter on the title");
    await takeShot(page);
    assert.ok(await inPage(page, "return tools.white(shot, [150, 436, 340, 24]);") > 40,
      "the waiting line is not drawn under the title");
    assert.ok(await shotShows(page, "title_en"), "the title went away while its pages were held");
    game.release();
    await waitForScreen(page, "instructions1_en", 20);
    assert.equal(await page.evaluate(() => Module.hoshimiTitlePagesPercent), 100);
    assert.deepEqual(game.pageErrors, []);
    await page.close();
  });
});
