// What the page says when something is missing: a data file inside the game's data, or a
// file of the page itself, or a download that stops or comes at another length than its
// index says. It never stays blank, and it stays
// out of the way of errors that are not the game's, and of an older browser.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { launchBrowser } from "./lib/browser.mjs";
import { framesShown, openGame, pageLines, until, waitForScreen, wrapGameModule } from "./lib/game_page.mjs";
import { serveFolder } from "./lib/server.mjs";

const pageFolder = process.env.HOSHIMI_WEB_PAGE;
assert.ok(pageFolder, "HOSHIMI_WEB_PAGE must name the page's folder");

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

// Keeps a file out of the game's file system as the title's pictures are written into it,
// before the game starts, as a host that lost it from the data would.
function removeTitlePicture(module) {
  const start = module.onRuntimeInitialized;
  module.onRuntimeInitialized = () => {
    const write = FS.writeFile;
    FS.writeFile = (path, ...rest) =>
      path === "/Graph/Title/タイトル仮がめん.png" ? undefined : write(path, ...rest);
    start();
  };
}

// The failure panel's text, once the panel has left its loading look to say something else.
function failureText(page, seconds, what) {
  return until(() => page.$eval("#panel",
    (panel) => !panel.hidden && !panel.classList.contains("loading") && panel.textContent), seconds,
  `nothing said about ${what}`);
}

// A page's `beforeLoad` that answers for `file` with `body` of `contentType`, as a host
// holding another copy of it would.
function serving(file, body, contentType) {
  return async (page) => {
    await page.setRequestInterception(true);
    page.on("request", (request) => new URL(request.url()).pathname === `/${file}`
      ? request.respond({ status: 200, contentType, body })
      : request.continue());
  };
}

test("a missing data file shows its line on the page, and the game goes on", { timeout: 120_000 }, async () => {
  const server = await serveFolder(pageFolder);
  try {
    const game = await openGame(browser, server.url, { prepare: wrapGameModule(removeTitlePicture) });
    const line = await until(
      async () => (await pageLines(game.page)).find((text) => text.includes("タイトル仮がめん.png")),
      30, "no line about the missing picture");
    assert.match(line, /^hoshimi: cannot load \.\/Graph\/Title\/タイトル仮がめん\.png: /);
    assert.ok(game.consoleLines.some((text) => text.includes("タイトル仮がめん.png")), "no console line");
    const frames = await framesShown(game.page);
    await until(async () => (await framesShown(game.page)) > frames + 30, 5, "the game stopped");
    assert.deepEqual(game.pageErrors.map(String), []);
    await game.page.close();
  } finally {
    await server.close();
  }
});

for (const file of ["hoshimi.data", "hoshimi.wasm", "hoshimi.js", "title-ja.data", "night.data"]) {
  test(`a page whose ${file} is missing says so`, { timeout: 60_000 }, async () => {
    const server = await serveFolder(pageFolder, { withheld: [file] });
    try {
      const game = await openGame(browser, server.url);
      // The panel leaves its loading look once it has something else to say.
      const text = await failureText(game.page, 30, `the missing ${file}`);
      assert.match(text, new RegExp(file.replace(".", "\\.")));
      await game.page.close();
    } finally {
      await server.close();
    }
  });
}

// Runs in the page before its scripts: a browser whose streams have no reader into a buffer
// of the page's own, which the page then reads chunk by chunk.
function withoutOwnBufferReaders() {
  const getReader = ReadableStream.prototype.getReader;
  ReadableStream.prototype.getReader = function (options) {
    if (options?.mode === "byob") {
      throw new TypeError("no reader into the page's own buffer");
    }
    return getReader.call(this, options);
  };
}

// A night.data of another length than its night.json says, as a host with a stale copy of
// one of the two would serve it.
const wrongLengths = [
  { what: "cut short", change: (bytes) => bytes.subarray(0, bytes.length >> 1),
    says: /night\.data holds \d+ bytes where night\.json says \d+/ },
  { what: "longer", change: (bytes) => Buffer.concat([bytes, Buffer.alloc(16)]),
    says: /night\.data is longer than night\.json says/ },
];
const readers = [
  { how: "into the pack's own bytes" },
  { how: "chunk by chunk", prepare: `(${withoutOwnBufferReaders})()` },
];

for (const { what, change, says } of wrongLengths) {
  for (const { how, prepare } of readers) {
    test(`a night.data ${what}, read ${how}, stops the game saying so`, { timeout: 60_000 }, async () => {
      const served = change(await readFile(join(pageFolder, "night.data")));
      const server = await serveFolder(pageFolder);
      try {
        const game = await openGame(browser, server.url,
          { prepare, beforeLoad: serving("night.data", served, "application/octet-stream") });
        const text = await failureText(game.page, 40, "the night's data");
        assert.match(text, says);
        await game.page.close();
      } finally {
        await server.close();
      }
    });
  }
}

// hoshimi.wasm served with `change` made to its bytes, under the type `contentType`.
async function openWithWasmServed(server, change, contentType) {
  const served = change(await readFile(join(pageFolder, "hoshimi.wasm")));
  return openGame(browser, server.url, { beforeLoad: serving("hoshimi.wasm", served, contentType) });
}

test("a host that does not call hoshimi.wasm application/wasm still gets its title", { timeout: 60_000 }, async () => {
  const server = await serveFolder(pageFolder, { mounts: { "/reference/": process.env.HOSHIMI_DATA } });
  try {
    const game = await openWithWasmServed(server, (bytes) => bytes, "application/octet-stream");
    await waitForScreen(game.page, "title", 30);
    assert.deepEqual(await pageLines(game.page), []);
    await game.page.close();
  } finally {
    await server.close();
  }
});

test("a hoshimi.wasm cut short stops the game naming it", { timeout: 60_000 }, async () => {
  const server = await serveFolder(pageFolder);
  try {
    const game = await openWithWasmServed(server, (bytes) => bytes.subarray(0, bytes.length >> 1),
      "application/wasm");
    const text = await failureText(game.page, 30, "the broken wasm");
    assert.match(text, /could not load hoshimi\.wasm \(CompileError/);
    await game.page.close();
  } finally {
    await server.close();
  }
});

test("a browser without DecompressionStream reaches the title", { timeout: 60_000 }, async () => {
  const server = await serveFolder(pageFolder, { mounts: { "/reference/": process.env.HOSHIMI_DATA } });
  try {
    const game = await openGame(browser, server.url, {
      prepare: () => {
        delete window.DecompressionStream;
      },
    });
    await waitForScreen(game.page, "title", 30);
    assert.equal(await game.page.evaluate(() => typeof DecompressionStream), "undefined");
    assert.deepEqual(await pageLines(game.page), []);
    await game.page.close();
  } finally {
    await server.close();
  }
});

test("errors that are not the game's leave it playing", { timeout: 60_000 }, async () => {
  const server = await serveFolder(pageFolder);
  try {
    const game = await openGame(browser, server.url);
    const { page } = game;
    await until(async () => (await framesShown(page)) > 30, 30, "the game did not start");
    // As a browser extension's script would, and a refused AudioContext.resume().
    await page.evaluate(() => {
      setTimeout(() => {
        throw new Error("an extension's own fault");
      }, 0);
      Promise.reject(new DOMException("resume() needs a gesture", "NotAllowedError"));
      Promise.reject(new Error("another script's promise"));
    });
    await new Promise((resolve) => setTimeout(resolve, 1000));
    assert.equal(await page.$eval("#panel", (panel) => panel.hidden), true, "the panel covers the game");
    assert.deepEqual(await pageLines(page), []);
    const frames = await framesShown(page);
    await until(async () => (await framesShown(page)) > frames + 30, 5, "the game stopped");
    await page.close();
  } finally {
    await server.close();
  }
});

test("a download that stalls says so, and offers to try again", { timeout: 60_000 }, async () => {
  const server = await serveFolder(pageFolder, { stalled: ["hoshimi.data"] });
  try {
    const game = await openGame(browser, server.url);
    const { page } = game;
    const started = Date.now();
    await until(() => page.$eval("#stall", (line) => !line.hidden), 25, "nothing said of the stall");
    assert.ok(Date.now() - started > 5000, "the stall was told before the download had a chance");
    assert.match(await page.$eval("#panel-text", (text) => text.textContent), /^読み込み中/);
    assert.equal(await page.$eval("#again", (button) => !button.hidden && button.textContent), "もう一度");
    await Promise.all([page.waitForNavigation(), page.click("#again")]);
    assert.equal(await page.$eval("#stall", (line) => line.hidden), true);
    await page.close();
  } finally {
    await server.close();
  }
});

test("the night's download that stalls says so under the title, which plays on", { timeout: 60_000 }, async () => {
  const server = await serveFolder(pageFolder, { stalled: ["night.data"] });
  try {
    const game = await openGame(browser, server.url);
    const { page } = game;
    await until(async () => (await framesShown(page)) > 0, 30, "the title did not start");
    const line = await until(async () => (await pageLines(page)).find((text) => text.startsWith("ダウンロードが止まっています")),
      25, "nothing said of the night's stall");
    assert.match(line, /もう一度$/);
    const frames = await framesShown(page);
    await until(async () => (await framesShown(page)) > frames + 30, 5, "the title stopped");
    await Promise.all([page.waitForNavigation(), page.click("#lines button")]);
    await page.close();
  } finally {
    await server.close();
  }
});
