// The packaged page played in headless Chromium as a player plays it: the title, the
// sound, a hidden tab, a good night to its ending, Escape and starting again.
// HOSHIMI_WEB_PAGE is the page's folder, HOSHIMI_DATA the native build's data folder.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import {
  framesShown, inPage, listenToSound, openGame, recentSound, until,
  waitForScreen,
} from "./lib/game_page.mjs";
import { playGoodNight } from "./lib/good_night.mjs";
import { servePageInBrowser } from "./lib/page_under_test.mjs";


const session = servePageInBrowser();
let game;

// Pixels of an area that differ from the night's sky and ground, and new white pixels.
async function nightFigures(page) {
  return inPage(page, `
    const background = await tools.picture("Graph/Land.png", "Graph/Back.png");
    return {
      boy: tools.changed(shot, background, [345, 325, 32, 32], 0.12),
      girl: tools.changed(shot, background, [265, 325, 32, 32], 0.12),
      label: tools.white(shot, [500, 450, 140, 24]) - tools.white(background, [500, 450, 140, 24]),
    };`);
}

describe("a night in the browser", { timeout: 300_000 }, () => {
  test("the title is drawn on the canvas", async () => {
    game = await openGame(session.browser, session.server.url);
    await waitForScreen(game.page, "title", 30);
    assert.equal(await game.page.$eval("#panel", (panel) => panel.hidden), true);
  });

  test("a desk without touch shows no touch controls, and the keys' hints", async () => {
    const { page } = game;
    for (const name of ["Left", "Right", "Up", "Down", "OK"]) {
      const control = await page.$(`::-p-aria(${name})`);
      assert.equal(control && (await control.boundingBox()), null, `a ${name} control shows`);
    }
    assert.notEqual(await page.$eval(".keyboard-only", (hint) => hint.offsetParent), null,
      "the keys' hints are hidden");
  });

  test("a key lets the audio run, and the title music sounds", async () => {
    const { page } = game;
    await page.keyboard.press("Shift");
    await until(() => page.evaluate(() => Module.SDL2?.audioContext?.state === "running"), 10,
      "the audio context did not run after a key");
    await until(() => page.$eval("#sound-note", (note) => note.hidden), 5,
      "the line about starting the sound stayed");
    await listenToSound(page);
    await sleep(1000);
    const sound = await recentSound(page, 1);
    assert.ok(sound.loudest > 0.01, `the title music is silent: ${JSON.stringify(sound)}`);
  });

  test("a hidden tab holds still and silent, and goes on when shown", async () => {
    const { page } = game;
    const other = await session.browser.newPage();
    await other.bringToFront();
    await until(() => page.evaluate(() => document.hidden), 5, "the tab did not hide");
    await sleep(500);
    const framesWhenHidden = await framesShown(page);
    await sleep(1500);
    assert.equal(await framesShown(page), framesWhenHidden, "frames went on while hidden");
    const hiddenSound = await recentSound(page, 1);
    assert.ok(hiddenSound.loudest < 0.001, `sound went on while hidden: ${JSON.stringify(hiddenSound)}`);

    // A browser gives the window its focus back with the tab; headless Chromium does not.
    await page.bringToFront();
    await other.close();
    await page.evaluate(() => window.dispatchEvent(new FocusEvent("focus")));
    const framesWhenShown = await framesShown(page);
    // That frames go on is what counts here: how many a second is the benchmark's to say
    // (bench/web), and a busy machine gives headless Chromium fewer than 60.
    await until(async () => (await framesShown(page)) > framesWhenShown + 30, 5,
      "frames did not go on once shown");
    assert.ok((await recentSound(page, 0.5)).loudest > 0.01, "the sound did not come back");
    await waitForScreen(page, "title", 5);
  });

  test("after a click on Licences, Enter turns the title's page and opens no tab", async () => {
    const { page } = game;
    const tabs = async () => (await session.browser.pages()).length;
    const before = await tabs();
    await page.click("#licences");
    await until(async () => (await tabs()) === before + 1, 5, "the licences did not open");
    const licences = (await session.browser.pages()).find((tab) => tab.url().includes("licenses"));
    await licences.close();
    await page.bringToFront();
    await page.evaluate(() => window.dispatchEvent(new FocusEvent("focus")));
    assert.equal(await page.evaluate(() => document.activeElement.id), "licences");
    // Held long enough for the game's frames to see it, short of a second page turn.
    await page.keyboard.down("Enter");
    await sleep(300);
    await page.keyboard.up("Enter");
    await waitForScreen(page, "instructions1", 10);
    await sleep(500);
    assert.equal(await tabs(), before, "Enter opened the licences again");
  });

  test("Enter leads into the night: the sky, the two and the label", async () => {
    const { page } = game;
    await page.keyboard.down("Enter");
    await waitForScreen(page, "night", 15);
    const figures = await nightFigures(page);
    assert.ok(figures.boy > 40, `the boy is not at (345, 325): ${figures.boy}`);
    assert.ok(figures.girl > 40, `the girl is not at (265, 325): ${figures.girl}`);
    assert.ok(figures.label > 40, `no affection label at (500, 450): ${figures.label}`);
    assert.ok((await recentSound(page, 0.5)).loudest > 0.01, "the night's music is silent");
  });

  test("a good night ends in \"Congratulations!\" with its music", async () => {
    const { page } = game;
    await playGoodNight(page);
    const white = await inPage(page, `
      const ending = await tools.picture("Graph/Congrats/goodend.png");
      return tools.white(shot, [200, 400, 240, 24]) - tools.white(ending, [200, 400, 240, 24]);`);
    assert.ok(white > 60, `no white "Congratulations!" at y 400: ${white}`);
    await sleep(500);
    assert.ok((await recentSound(page, 0.5)).loudest > 0.01, "the good ending's music is silent");
  });

  // By the ending the game has loaded every picture and sound it has, as the page carries
  // them: its sounds are encoded apart from the desktop's.
  test("every picture and sound loaded", () => {
    assert.deepEqual(game.consoleLines.filter((line) => line.includes("cannot load")), []);
  });

  test("Escape shows a quiet page that starts the game again", async () => {
    const { page } = game;
    await sleep(2200);
    await page.keyboard.down("Enter");
    await waitForScreen(page, "title", 20);
    await page.keyboard.up("Enter");
    await page.keyboard.press("Escape");
    await until(() => page.$eval("#panel", (panel) => !panel.hidden), 10, "no page after Escape");
    assert.equal(await page.$eval("#panel-text", (text) => text.textContent), "遊んでくれてありがとう。");
    await Promise.all([page.waitForNavigation(), page.click("#again")]);
    await waitForScreen(page, "title", 30);
  });

  test("no uncaught error in the page", () => {
    assert.deepEqual(game.pageErrors.map(String), []);
  });
});
