// Narration on the page: the live region a screen reader reads, through the browser's
// accessibility tree, at the title, in a conversation and at the ending; the browser's
// voice in the page's language with narration on, each line cutting the last short; the
// switch beside the language, which is the V key's and is kept. The browser's voice is a
// recording stand-in: headless Chromium has none, and the game waits on a real one.
// HOSHIMI_WEB_PAGE is the page's folder, HOSHIMI_DATA the native build's data folder.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { openGame, until, waitForScreen } from "./lib/game_page.mjs";
import { playGoodNight } from "./lib/good_night.mjs";
import { servePageInBrowser } from "./lib/page_under_test.mjs";

const session = servePageInBrowser();

// Runs in the page before its scripts: speechSynthesis records what it is asked, and is
// done with each line at once.
function recordSpeech() {
  window.hoshimiTestSpeech = [];
  const voice = {
    speaking: false,
    pending: false,
    speak: (utterance) => window.hoshimiTestSpeech.push({ said: utterance.text, lang: utterance.lang }),
    cancel: () => window.hoshimiTestSpeech.push({ cancelled: true }),
    getVoices: () => [],
  };
  Object.defineProperty(window, "speechSynthesis", { get: () => voice });
}

// The live region's text as a screen reader gets it: the accessibility tree's status node.
async function liveRegionText(page) {
  const tree = await page.accessibility.snapshot();
  const texts = [];
  const visit = (node, inRegion) => {
    const inside = inRegion || node.role === "status";
    if (inside && node.role === "StaticText" && node.name) {
      texts.push(node.name);
    }
    for (const child of node.children ?? []) {
      visit(child, inside);
    }
  };
  visit(tree, false);
  return texts.join(" | ");
}

async function waitForLiveRegion(page, pattern, seconds) {
  return until(async () => {
    const text = await liveRegionText(page);
    return pattern.test(text) ? text : null;
  }, seconds, `the live region did not come to ${pattern}`);
}

const spoken = (page) => page.evaluate(() => window.hoshimiTestSpeech);

describe("narration on the page", { timeout: 300_000 }, () => {
  test("with narration off the live region carries the title, and nothing is spoken", async () => {
    const game = await openGame(session.browser, session.server.url,
      { query: "?lang=en", prepare: recordSpeech });
    const { page } = game;
    await waitForScreen(page, "title_en", 30);
    const title = await waitForLiveRegion(page, /\S/, 10);
    console.log(`live region at the title: ${title}`);
    assert.match(title, /Enter/i);
    assert.equal(await page.$eval("#narration", (box) => box.checked), false);
    const canvas = await page.$("::-p-aria([role=\"application\"])");
    assert.ok(canvas, "the canvas has no accessible name as an application");
    assert.match(await canvas.evaluate((element) => element.getAttribute("aria-label")), /V switches narration/);
    assert.deepEqual(await spoken(page), []);
    assert.deepEqual(game.pageErrors, []);
    await page.close();
  });

  test("the switch is the V key's: said in the page's language, and kept for the next visit", async () => {
    const game = await openGame(session.browser, session.server.url,
      { query: "?lang=ja", prepare: recordSpeech });
    const { page } = game;
    await waitForScreen(page, "title_ja", 30);
    await page.click("#narration");
    await until(async () => (await spoken(page)).some((line) => line.said === "ナレーション、オン"), 10,
      "the game did not say that narration is on");
    assert.ok((await spoken(page)).filter((line) => line.said).every((line) => line.lang === "ja"));
    // Keys go back to the game after the click: V turns it off again, and the switch follows.
    await page.keyboard.press("v");
    await until(() => page.$eval("#narration", (box) => !box.checked), 10, "V did not turn the switch off");
    await page.keyboard.press("v");
    await until(() => page.$eval("#narration", (box) => box.checked), 10, "V did not turn the switch on");
    await page.reload({ waitUntil: "load" });
    await waitForScreen(page, "title_ja", 30);
    assert.equal(await page.$eval("#narration", (box) => box.checked), true);
    // Started on, the game says the title's words without being asked.
    await until(async () => (await spoken(page)).some((line) => line.said), 10,
      "the title was not said after the reload");
    await page.evaluate(() => localStorage.removeItem("hoshimi-narration"));
    assert.deepEqual(game.pageErrors, []);
    await page.close();
  });

  test("a good night with ?narration=1: each line spoken in English, cutting the last short", async () => {
    const game = await openGame(session.browser, session.server.url,
      { query: "?lang=en&narration=1", prepare: recordSpeech });
    const { page } = game;
    await waitForScreen(page, "title_en", 30);
    await page.keyboard.down("Enter");
    await waitForScreen(page, "night", 15);
    let conversation = "";
    await playGoodNight(page, async () => {
      conversation = await waitForLiveRegion(page, /\S/, 5);
    });
    console.log(`live region in a conversation: ${conversation}`);
    const ending = await waitForLiveRegion(page, /Congratulations/, 10);
    console.log(`live region at the ending: ${ending}`);
    const record = await spoken(page);
    const said = record.filter((line) => line.said);
    assert.ok(said.length > 10, `only ${said.length} lines were spoken`);
    assert.ok(said.every((line) => line.lang === "en"), "a line was spoken in another language");
    // Each line cuts the one before it short: every speak follows a cancel.
    record.forEach((line, index) => {
      if (line.said) {
        assert.ok(index > 0 && record[index - 1].cancelled, `"${line.said}" did not cut the last line short`);
      }
    });
    assert.ok(said.some((line) => /steps? to her|beside you/.test(line.said)), "the walking was not told");
    assert.deepEqual(game.pageErrors, []);
    await page.close();
  });
});
