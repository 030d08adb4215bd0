// The game's renderer in a browser, chosen from the page's own question to WebGL: SDL's
// software renderer into a 2D canvas where WebGL is drawn on the CPU (headless Chromium's
// SwiftShader), WebGL where a GPU draws it. The question is asked in a worker while the game
// downloads; where the page has no worker, or the game starts before it answers, the page
// asks on its own thread. HOSHIMI_WEB_PAGE is the page's folder, HOSHIMI_DATA the native
// build's data folder.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { openGame, until, waitForScreen } from "./lib/game_page.mjs";
import { servePageInBrowser } from "./lib/page_under_test.mjs";

const session = servePageInBrowser();

// WebGL's renderer named as a GPU's driver would name it, in the page or in a worker.
function nameWebGlRenderer(name) {
  const original = WebGLRenderingContext.prototype.getParameter;
  WebGLRenderingContext.prototype.getParameter = function (parameter) {
    const info = this.getExtension("WEBGL_debug_renderer_info");
    return info && parameter === info.UNMASKED_RENDERER_WEBGL ? name : original.call(this, parameter);
  };
}

// Counts the WebGL contexts the page's own thread makes, and notes the worker's answers.
function watchRendererQuestion() {
  window.hoshimiTestWebGlOnPage = 0;
  window.hoshimiTestWorkerAnswers = [];
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    window.hoshimiTestWebGlOnPage += kind === "webgl" && this.id !== "canvas" ? 1 : 0;
    return getContext.call(this, kind, ...rest);
  };
  const PageWorker = window.Worker;
  window.Worker = function (address, ...rest) {
    const worker = new PageWorker(address, ...rest);
    if (String(address).endsWith("/renderer_probe_worker.js")) {
      worker.addEventListener("message", ({ data }) => window.hoshimiTestWorkerAnswers.push(data));
    }
    return worker;
  };
}

function removeWorkers() {
  delete window.Worker;
}

// Opens the page with the renderer named `renderer` (null: SwiftShader's own name), in the
// worker's script too. With `workerFirst`, hoshimi.wasm is held until the worker has
// answered.
async function openNamingRenderer(renderer, { workerFirst, withoutWorkers }) {
  let game = null;
  const answered = () => game?.page.evaluate(() => window.hoshimiTestWorkerAnswers?.length > 0);
  game = await openGame(session.browser, session.server.url, {
    prepare: withoutWorkers ? removeWorkers : watchRendererQuestion,
    beforeLoad: async (page) => {
      if (renderer) {
        await page.evaluateOnNewDocument(nameWebGlRenderer, renderer);
      }
      await page.setRequestInterception(true);
      page.on("request", async (request) => {
        const path = new URL(request.url()).pathname;
        if (path.endsWith("/renderer_probe_worker.js") && renderer) {
          const response = await fetch(request.url());
          request.respond({ contentType: "text/javascript",
            body: `(${nameWebGlRenderer})(${JSON.stringify(renderer)});\n${await response.text()}` });
        } else if (path.endsWith("/hoshimi.wasm") && workerFirst) {
          await until(answered, 30, "the worker did not answer");
          request.continue();
        } else {
          request.continue();
        }
      });
    },
  });
  return game;
}

const kGpu = "ANGLE (Test GPU, OpenGL ES 3.2)";
const cases = [
  { where: "SwiftShader, asked in the worker", renderer: null, workerFirst: true, drawsInto: "2d" },
  { where: "a GPU, asked in the worker", renderer: kGpu, workerFirst: true, drawsInto: "webgl" },
  { where: "a GPU, asked by a page without workers", renderer: kGpu, withoutWorkers: true,
    drawsInto: "webgl" },
];

describe("the renderer the game chooses", { timeout: 120_000 }, () => {
  for (const { where, renderer, workerFirst, withoutWorkers, drawsInto } of cases) {
    test(`WebGL drawn by ${where}: the title drawn into a ${drawsInto} canvas`, async () => {
      const game = await openNamingRenderer(renderer, { workerFirst, withoutWorkers });
      try {
        await waitForScreen(game.page, "title", 30);
        const context = await game.page.$eval("#canvas",
          (canvas) => (canvas.getContext("2d") ? "2d" : "webgl"));
        assert.equal(context, drawsInto);
        if (workerFirst) {
          const { onPage, answers } = await game.page.evaluate(() => (
            { onPage: window.hoshimiTestWebGlOnPage, answers: window.hoshimiTestWorkerAnswers }));
          assert.deepEqual(answers, [drawsInto === "2d"]);
          assert.equal(onPage, 0, "the page made a WebGL context to ask, besides the worker");
        }
        assert.deepEqual(game.pageErrors, []);
      } finally {
        await game.page.close();
      }
    });
  }
});
