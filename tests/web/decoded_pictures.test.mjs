// The title's pictures, decoded by the page in a worker as they arrive, are the very pixels
// the game would decode from the files itself: the title drawn from the page's decoding
// matches, pixel for pixel, the title of a page whose worker could not decode it, where the
// game decoded the file. HOSHIMI_WEB_PAGE is the page's folder, HOSHIMI_DATA the native
// build's data folder.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { kScreens, openGame, waitForScreen } from "./lib/game_page.mjs";
import { servePageInBrowser } from "./lib/page_under_test.mjs";

const session = servePageInBrowser();

const kTitlePath = "/Graph/Title/タイトル仮がめん.png";

// Notes which pictures the page's workers answered with pixels.
function watchWorkers() {
  window.hoshimiTestDecoded = [];
  const PageWorker = window.Worker;
  window.Worker = function (...args) {
    const worker = new PageWorker(...args);
    worker.addEventListener("message", ({ data }) => {
      if (data?.pixels) {
        window.hoshimiTestDecoded.push(data.path);
      }
    });
    return worker;
  };
}

// The title's pixels below its sky, where no star moves, read from the game's canvas;
// `decoder`, where given, is what the page's request for its decoding worker gets instead.
async function titleOf(decoder) {
  const game = await openGame(session.browser, session.server.url, {
    prepare: watchWorkers,
    beforeLoad: async (page) => {
      await page.setRequestInterception(true);
      page.on("request", (request) => {
        if (decoder && request.url().endsWith("/picture_decoder_worker.js")) {
          request.respond(decoder);
        } else {
          request.continue();
        }
      });
    },
  });
  try {
    await waitForScreen(game.page, "title", 30);
    const [, [x, y, width, height]] = kScreens.title;
    return await game.page.evaluate((area, path) => {
      const pixels = document.getElementById("canvas").getContext("2d").getImageData(...area).data;
      return {
        pixels: Array.from(pixels),
        decoded: window.hoshimiTestDecoded,
        leftOnPage: Module.hoshimiDecodedPicture(`.${path}`, false) !== null,
      };
    }, [x, y, width, height], kTitlePath);
  } finally {
    assert.deepEqual(game.pageErrors, []);
    await game.page.close();
  }
}

// Where the worker cannot decode, the game decodes the files itself, as on a desktop.
const withoutDecoding = [
  { worker: "missing", response: { status: 404, body: "" } },
  { worker: "that never answers", response: { contentType: "text/javascript", body: "" } },
];

describe("the pictures the page decodes", { timeout: 120_000 }, () => {
  let fromPage;
  test("the page decodes the title's picture, and the game takes it", async () => {
    fromPage = await titleOf(null);
    assert.ok(fromPage.decoded.includes(kTitlePath), `the page decoded ${fromPage.decoded}`);
    assert.equal(fromPage.leftOnPage, false, "the game did not take the page's picture");
  });
  for (const { worker, response } of withoutDecoding) {
    test(`with a decoding worker ${worker}, the game's own decoding shows the same title, ` +
      "pixel for pixel", async () => {
      assert.ok(fromPage, "no title decoded by the page to compare with");
      const fromGame = await titleOf(response);
      assert.deepEqual(fromGame.decoded, []);
      let differing = 0;
      for (let i = 0; i < fromPage.pixels.length; ++i) {
        differing += fromPage.pixels[i] !== fromGame.pixels[i] ? 1 : 0;
      }
      assert.equal(differing, 0, `${differing} of ${fromPage.pixels.length} bytes differ`);
    });
  }
});
