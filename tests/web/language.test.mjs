// The page in the browser's language, its own choice of language beside the picture, kept
// across a reload, and ?lang=; its lines in po/, and a new catalog there that gives the
// page its language. HOSHIMI_WEB_PAGE is the page's folder, HOSHIMI_DATA the native
// build's data folder.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cp, mkdtemp, readFile, readdir, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { describe, test } from "node:test";
import { openGame, until, waitForScreen } from "./lib/game_page.mjs";
import { servePageInBrowser } from "./lib/page_under_test.mjs";
import { serveFolder } from "./lib/server.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const pageSource = join(root, "platform", "web");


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
    const game = await openGame(session.browser, session.server.url, { query: "?lang=en" });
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
    assert.equal(new URL(page.url()).searchParams.get("lang"), "en");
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

// The msgids of a catalog's entries with the context "page".
function pageEntries(catalog) {
  return [...catalog.matchAll(/^msgctxt "page"\nmsgid ((?:".*"\n)+)/gm)]
    .map(([, quoted]) => quoted.trim().split("\n").map((line) => JSON.parse(line)).join(""));
}

describe("the page's lines in po/", { timeout: 60_000 }, () => {
  test("every line the page shows is in the template under \"page\", and no other", async () => {
    const markup = await readFile(join(pageSource, "shell.html"), "utf8");
    const shown = [...markup.matchAll(/<[a-z]+\s[^>]*\bdata-line\b[^>]*>([^<]*)</g)].map(([, text]) => text);
    // An element marked data-label holds its accessible name so.
    shown.push(...[...markup.matchAll(/<[a-z]+\s[^>]*\baria-label="([^"]*)"[^>]*\bdata-label\b/g)]
      .map(([, text]) => text));
    for (const name of (await readdir(join(pageSource, "page"))).filter((file) => file.endsWith(".js"))) {
      const source = await readFile(join(pageSource, "page", name), "utf8");
      shown.push(...[...source.matchAll(/\bsay\("([^"]*)"\)/g)].map(([, text]) => text));
    }
    const template = pageEntries(await readFile(join(root, "po", "hoshimi.pot"), "utf8"));
    assert.ok(shown.length > 0 && template.length > 0);
    assert.deepEqual([...new Set(shown)].sort(), template.sort());
  });

  // The tree's own generator writes the page's lines from po/ and a made-up catalog, and the
  // page's own modules, served with them, offer the language and show its lines. The game's
  // script is left out, as the game would need a build of its own: the page says so, in xx.
  test("a new catalog gives the page its language and its lines, with no change to its code", async () => {
    const folder = await mkdtemp(join(tmpdir(), "hoshimi-page-"));
    let server;
    try {
      const pageFolder = process.env.HOSHIMI_WEB_PAGE;
      await cp(join(pageFolder, "index.html"), join(folder, "index.html"));
      await cp(join(pageFolder, "page"), join(folder, "page"), { recursive: true });
      // xx: the English catalog, each line of the page marked as made up.
      const madeUp = (await readFile(join(root, "po", "en.po"), "utf8"))
        .replace('"Language: en\\n"', '"Language: xx\\n"')
        .replace(/^(msgctxt "page"\nmsgid (?:".*"\n)+msgstr )"/gm, '$1"xx ');
      await writeFile(join(folder, "xx.po"), madeUp);
      const catalogs = (await readdir(join(root, "po"))).filter((file) => file.endsWith(".po"))
        .map((file) => join(root, "po", file));
      execFileSync(join(root, "cmake", "catalogs-to-page"),
        [join(folder, "page", "catalogs.js"), ...catalogs, join(folder, "xx.po")]);

      server = await serveFolder(folder);
      const { page } = await openGame(session.browser, server.url, { languages: ["xx-YY", "en"] });
      await until(() => page.$eval("#panel-text", (text) => text.textContent.includes("hoshimi.js")), 10,
        "nothing said of the game's missing script");
      const shown = await page.evaluate(() => ({
        document: document.documentElement.lang,
        options: [...document.getElementById("language").options].map((option) => option.value),
        chosen: document.getElementById("language").value,
        button: document.getElementById("fullscreen").textContent,
        keys: document.getElementById("keys").textContent,
        panel: document.getElementById("panel-text").textContent,
        again: document.getElementById("again").textContent,
      }));
      assert.equal(shown.document, "xx");
      assert.deepEqual(shown.options, ["en", "ja", "xx"]);
      assert.equal(shown.chosen, "xx");
      assert.equal(shown.button, "xx Full screen");
      assert.match(shown.keys, /^xx ← → walk/);
      assert.match(shown.panel, /^xx The game stopped: could not load .*hoshimi\.js$/);
      assert.equal(shown.again, "xx Try again");
      await page.close();
    } finally {
      await server?.close();
      await rm(folder, { recursive: true, force: true });
    }
  });
});
