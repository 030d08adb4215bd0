// The page in the browser's language, its own choice of language beside the picture, kept
// across a reload, and ?lang=. HOSHIMI_WEB_PAGE is the page's folder, HOSHIMI_DATA the
// native build's data folder.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { openGame, waitForScreen } from "./lib/game_page.mjs";
import { servePageInBrowser } from "./lib/page_under_test.mjs";


const session = servePageInBrowser();

// The page's language as it shows it: the document's, the switch's and the button's.
async function pageLanguage(page) {
  return page.evaluate(() => ({
    document: document.documentElement.lang,
    chosen: document.getElementById("language").value,
    options: [...document.getElementById("language").options].map((option) => option.value),
    button: document.getElementById("fullscreen").textContent,
  }));
}

describe("the page's language", { timeout: 240_000 }, () => {
  const cases = [
    { name: "an English browser", languages: ["en-US", "en"], query: "", shown: "en", button: "Full screen" },
    { name: "a Japanese browser", languages: ["ja-JP", "ja"], query: "", shown: "ja", button: "全画面" },
    { name: "?lang=en in a Japanese browser", languages: ["ja-JP"], query: "?lang=en", shown: "en", button: "Full screen" },
    { name: "?lang=ja in an English browser", languages: ["en-US"], query: "?lang=ja", shown: "ja", button: "全画面" },
  ];
  for (const c of cases) {
    test(`${c.name} shows the ${c.shown} title and the page's lines in ${c.shown}`, async () => {
      const game = await openGame(session.browser, session.server.url, { languages: c.languages, query: c.query });
      await waitForScreen(game.page, `title_${c.shown}`, 30);
      const shown = await pageLanguage(game.page);
      assert.equal(shown.document, c.shown);
      assert.equal(shown.chosen, c.shown);
      assert.deepEqual(shown.options, ["en", "ja"]);
      assert.equal(shown.button, c.button);
      assert.deepEqual(game.pageErrors, []);
      await game.page.close();
    });
  }

  test("the switch beside the picture changes the language, and a reload keeps it", async () => {
    const game = await openGame(session.browser, session.server.url, { languages: ["en-US", "en"] });
    const { page } = game;
    await waitForScreen(page, "title_en", 30);
    assert.equal(await page.$eval("#language", (select) => select.checkVisibility()), true);
    await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.select("#language", "ja")]);
    await waitForScreen(page, "title_ja", 30);
    assert.equal((await pageLanguage(page)).button, "全画面");
    // Back to the plain address: the stored choice, not the address, keeps Japanese.
    await page.goto(session.server.url, { waitUntil: "load" });
    await waitForScreen(page, "title_ja", 30);
    await page.reload({ waitUntil: "load" });
    await waitForScreen(page, "title_ja", 30);
    assert.equal((await pageLanguage(page)).chosen, "ja");
    assert.deepEqual(game.pageErrors, []);
    await page.close();
  });

  test("a change of language in the night asks first: no keeps the night, yes reloads", async () => {
    const game = await openGame(session.browser, session.server.url, { languages: ["en-US", "en"] });
    const { page } = game;
    await waitForScreen(page, "title_en", 30);
    await page.keyboard.down("Enter");
    await waitForScreen(page, "night", 20);
    await page.keyboard.up("Enter");
    const asked = [];
    const answer = (accept) => page.once("dialog", async (dialog) => {
      asked.push({ type: dialog.type(), message: dialog.message() });
      await (accept ? dialog.accept() : dialog.dismiss());
    });

    answer(false);
    await page.select("#language", "ja");
    assert.deepEqual(asked, [{ type: "confirm",
      message: "A new language starts the game again, and this night is lost. Change it?" }]);
    assert.equal((await pageLanguage(page)).chosen, "en");
    assert.equal(new URL(page.url()).searchParams.get("lang"), null);
    await waitForScreen(page, "night", 5);

    answer(true);
    await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.select("#language", "ja")]);
    assert.equal(asked.length, 2);
    await waitForScreen(page, "title_ja", 30);
    assert.equal((await pageLanguage(page)).chosen, "ja");
    assert.deepEqual(game.pageErrors, []);
    await page.close();
  });
});
