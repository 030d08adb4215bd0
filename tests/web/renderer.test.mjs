// The game's renderer in a browser, chosen from the page's own question to WebGL, asked
// while the download leaves the page idle: SDL's software renderer into a 2D canvas where
// WebGL is drawn on the CPU (headless Chromium's SwiftShader), WebGL where a GPU draws it.
// HOSHIMI_WEB_PAGE is the page's folder, HOSHIMI_DATA the native build's data folder.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { openGame, waitForScreen } from "./lib/game_page.mjs";
import { servePageInBrowser } from "./lib/page_under_test.mjs";

const session = servePageInBrowser();

// WebGL's renderer named as a GPU's driver would name it.
function nameWebGlRenderer(name) {
  const original = WebGLRenderingContext.prototype.getParameter;
  WebGLRenderingContext.prototype.getParameter = function (parameter) {
    const info = this.getExtension("WEBGL_debug_renderer_info");
    return info && parameter === info.UNMASKED_RENDERER_WEBGL ? name : original.call(this, parameter);
  };
}

const cases = [
  { where: "WebGL drawn by SwiftShader", renderer: null, drawsInto: "2d" },
  { where: "WebGL drawn by a GPU", renderer: "ANGLE (Test GPU, OpenGL ES 3.2)", drawsInto: "webgl" },
];

describe("the renderer the game chooses", { timeout: 120_000 }, () => {
  for (const { where, renderer, drawsInto } of cases) {
    test(`${where}: the title drawn into a ${drawsInto} canvas`, async () => {
      const game = await openGame(session.browser, session.server.url, {
        beforeLoad: (page) => renderer && page.evaluateOnNewDocument(nameWebGlRenderer, renderer),
      });
      try {
        await waitForScreen(game.page, "title", 30);
        const context = await game.page.$eval("#canvas",
          (canvas) => (canvas.getContext("2d") ? "2d" : "webgl"));
        assert.equal(context, drawsInto);
        assert.deepEqual(game.pageErrors, []);
      } finally {
        await game.page.close();
      }
    });
  }
});
