// The packaged page on a phone, in Chromium's touch emulation, played with fingers only:
// the controls beside the picture, the sound after the first touch, turning the phone
// upright and back, and a good night to its ending. The page never moves under a finger.
// HOSHIMI_WEB_PAGE is the page's folder, HOSHIMI_DATA the native build's data folder;
// HOSHIMI_SCREENSHOTS, when set, a folder for the phone's screenshots.
import assert from "node:assert/strict";
import { join } from "node:path";
import { describe, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import {
  controlBox, fingerOn, inPage, kPhoneLandscape, kPhonePortrait, listenToSound, openGame,
  recentSound, slideTo, takeShot, until, waitForScreen,
} from "./lib/game_page.mjs";
import { servePageInBrowser } from "./lib/page_under_test.mjs";

const screenshots = process.env.HOSHIMI_SCREENSHOTS;

const kControls = ["Left", "Right", "Up", "Down", "OK"];

// As on a real phone, no sound before the player's gesture.
const session = servePageInBrowser(["--autoplay-policy=user-gesture-required"]);
let game;

async function canvasBox(page) {
  return page.$eval("#canvas", (canvas) => {
    const box = canvas.getBoundingClientRect();
    return { x: box.left, y: box.top, width: box.width, height: box.height };
  });
}

// The page has not moved: nothing scrolled, nothing zoomed, nothing taller than the screen.
async function pageStandsStill(page) {
  return page.evaluate(() => ({
    scrollX: window.scrollX,
    scrollY: window.scrollY,
    zoom: window.visualViewport.scale,
    tallerThanScreen: document.documentElement.scrollHeight > window.innerHeight,
    widerThanScreen: document.documentElement.scrollWidth > window.innerWidth,
    selected: String(window.getSelection()),
  }));
}
const kStill = { scrollX: 0, scrollY: 0, zoom: 1, tallerThanScreen: false, widerThanScreen: false, selected: "" };

async function keepScreenshot(page, name) {
  if (screenshots) {
    await page.screenshot({ path: join(screenshots, name) });
  }
}

function inside(inner, outer) {
  return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 &&
    inner.x + inner.width <= outer.x + outer.width + 0.5 &&
    inner.y + inner.height <= outer.y + outer.height + 0.5;
}

// The pad under the left thumb and OK under the right, the picture between them as large
// as the room between them allows.
async function checkLandscape(page) {
  const picture = await canvasBox(page);
  const screen = { x: 0, y: 0, width: kPhoneLandscape.width, height: kPhoneLandscape.height };
  const left = await controlBox(page, "Left");
  const right = await controlBox(page, "Right");
  const ok = await controlBox(page, "OK");
  assert.ok(inside(picture, screen), `the picture leaves the screen: ${JSON.stringify(picture)}`);
  assert.ok(right.x + right.width <= picture.x, "the pad is not left of the picture");
  assert.ok(ok.x >= picture.x + picture.width, "OK is not right of the picture");
  for (const control of [left, right, ok]) {
    assert.ok(inside(control, screen), "a control leaves the screen");
  }
  const room = await page.$eval("#stage", (stage) => stage.getBoundingClientRect().toJSON());
  assert.ok(Math.abs(picture.height - room.height) < 1 || Math.abs(picture.width - room.width) < 1,
    `the picture does not fill its room: ${JSON.stringify({ picture, room })}`);
  assert.ok(picture.height > kPhoneLandscape.height * 0.9, `the picture is small: ${picture.height}`);
}

describe("a night on a phone, played by touch", { timeout: 420_000 }, () => {
  test("the controls stand beside the picture, by name, with no Escape", async () => {
    // In English: the controls are found by their English names.
    game = await openGame(session.browser, session.server.url,
      { viewport: kPhoneLandscape, languages: ["en-US", "en"] });
    const { page } = game;
    await waitForScreen(page, "title_en", 30);
    for (const name of kControls) {
      const box = await controlBox(page, name);
      assert.ok(box && box.width >= 40 && box.height >= 40, `no usable ${name} button: ${JSON.stringify(box)}`);
    }
    const names = await page.$$eval("button", (buttons) =>
      buttons.filter((button) => button.offsetParent !== null)
        .map((button) => button.getAttribute("aria-label") || button.textContent));
    assert.ok(!names.some((name) => /esc/i.test(name)), `an Escape button: ${names}`);
    assert.equal(await page.$eval(".keyboard-only", (hint) => hint.offsetParent), null,
      "the keyboard's hints show on a phone");
    await checkLandscape(page);
    await keepScreenshot(page, "phone-landscape.png");
  });

  test("the first touch starts the sound", async () => {
    const { page } = game;
    // Headless Chromium may let sound run before any gesture; a phone's browser does not.
    await until(() => page.evaluate(() => Boolean(Module.SDL2?.audioContext)), 10, "no audio context");
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), "suspended");
    const picture = await canvasBox(page);
    await page.touchscreen.tap(picture.x + picture.width / 2, picture.y + picture.height / 2);
    await until(() => page.evaluate(() => Module.SDL2?.audioContext?.state === "running"), 10,
      "the audio context did not run after a touch");
    await listenToSound(page);
    await sleep(1000);
    const sound = await recentSound(page, 1);
    assert.ok(sound.loudest > 0.01, `the title music is silent: ${JSON.stringify(sound)}`);
    assert.equal(await page.$eval("#sound-note", (note) => note.hidden), true);
  });

  test("upright the picture sits above the controls, and turned back beside them", async () => {
    const { page } = game;
    await page.setViewport(kPhonePortrait);
    const screen = { x: 0, y: 0, width: kPhonePortrait.width, height: kPhonePortrait.height };
    // The sideways picture is wider than the upright screen, so until the page has fitted
    // it again, its old box would pass for a wide one.
    const fittedUpright = async () => {
      const box = await canvasBox(page);
      return box.width > screen.width * 0.95 && box.width <= screen.width + 0.5 ? box : null;
    };
    const picture = await until(fittedUpright, 5, "the picture did not take the upright screen's width");
    assert.ok(inside(picture, screen), `the picture leaves the screen: ${JSON.stringify(picture)}`);
    for (const name of kControls) {
      const box = await controlBox(page, name);
      assert.ok(inside(box, screen), `${name} leaves the screen`);
      assert.ok(box.y >= picture.y + picture.height, `${name} is not under the picture`);
    }
    assert.ok((await controlBox(page, "Left")).x < (await controlBox(page, "OK")).x,
      "the pad is not left of OK");
    await waitForScreen(page, "title_en", 5);
    await keepScreenshot(page, "phone-portrait.png");
    assert.deepEqual(await pageStandsStill(page), kStill);

    await page.setViewport(kPhoneLandscape);
    await until(async () => (await canvasBox(page)).height > kPhoneLandscape.height * 0.9, 5,
      "the picture did not come back beside the controls");
    await checkLandscape(page);
    await waitForScreen(page, "title_en", 5);
  });

  test("a finger holds its key, slides to another, and a second finger holds one too", async () => {
    const { page } = game;
    await page.evaluate(() => {
      window.hoshimiTestKeys = [];
      for (const type of ["keydown", "keyup"]) {
        window.addEventListener(type, (event) => window.hoshimiTestKeys.push(`${type} ${event.key} ${event.keyCode}`));
      }
    });
    const first = await fingerOn(page, "Down");
    const second = await fingerOn(page, "Right");
    await slideTo(page, first, "Up");
    await first.end();
    await second.end();
    assert.deepEqual(await page.evaluate(() => window.hoshimiTestKeys), [
      "keydown ArrowDown 40", "keydown ArrowRight 39", "keyup ArrowDown 40", "keydown ArrowUp 38",
      "keyup ArrowUp 38", "keyup ArrowRight 39",
    ]);
    await waitForScreen(page, "title_en", 5);
  });

  // As the keyboard's night is played: OK held confirms every reply at once; Left walks him
  // to her and alone picks the second reply; Up, which wins over Left, the first and third.
  // OK is lifted once the third conversation is under way, as she meets him soon after it:
  // held on into the ending, it would pass the ending by.
  test("a good night by touch ends in \"Congratulations!\"", async () => {
    const { page } = game;
    const ok = await fingerOn(page, "OK");
    await waitForScreen(page, "night", 20);
    const left = await fingerOn(page, "Left");
    let up = await fingerOn(page, "Up");
    const conversation = async (number, whenBegun = async () => {}) => {
      const showing = async () => {
        await takeShot(page);
        return (await inPage(page, "return tools.white(shot, [175, 400, 465, 40]);")) > 30;
      };
      await until(showing, 60, `conversation ${number} did not begin`);
      await whenBegun();
      await until(async () => !(await showing()), 60, `conversation ${number} did not end`);
    };
    await conversation(1);
    await up.end();
    await conversation(2);
    up = await fingerOn(page, "Up");
    await conversation(3, () => ok.end());
    await up.end();
    await waitForScreen(page, "good", 60);
    await left.end();
    const white = await inPage(page, `
      const ending = await tools.picture("Graph/Congrats/goodend.png");
      return tools.white(shot, [200, 400, 240, 24]) - tools.white(ending, [200, 400, 240, 24]);`);
    assert.ok(white > 60, `no white "Congratulations!" at y 400: ${white}`);
    await keepScreenshot(page, "phone-ending.png");
  });

  test("swipes and double taps move nothing", async () => {
    const { page } = game;
    const picture = await canvasBox(page);
    const finger = await page.touchscreen.touchStart(picture.x + 40, picture.y + picture.height - 20);
    await finger.move(picture.x + 60, picture.y + 10);
    await finger.move(picture.x + 80, 0);
    await finger.end();
    const swipe = await page.touchscreen.touchStart(picture.x + picture.width / 2, 20);
    await swipe.move(picture.x + picture.width / 2, kPhoneLandscape.height - 10);
    await swipe.end();
    for (let tap = 0; tap < 2; ++tap) {
      await page.touchscreen.tap(picture.x + picture.width / 2, picture.y + picture.height / 2);
    }
    await sleep(500);
    assert.deepEqual(await pageStandsStill(page), kStill);
    assert.deepEqual(game.pageErrors.map(String), []);
    assert.equal(await page.$eval("#panel", (panel) => panel.hidden), true);
  });

  // The next night, from the ending: once the first conversation, which holds the boy
  // still, is over, a thumb put down in the pad's middle, between the arrows, and rolled
  // onto Right without lifting.
  test("a thumb that lands between the arrows and rolls onto Right walks the boy", async () => {
    const { page } = game;
    const ok = await fingerOn(page, "OK");
    await waitForScreen(page, "night", 40);
    const showing = async () => {
      await takeShot(page);
      return (await inPage(page, "return tools.white(shot, [175, 400, 465, 40]);")) > 30;
    };
    await until(showing, 30, "the first conversation did not begin");
    await until(async () => !(await showing()), 60, "the first conversation did not end");
    await ok.end();
    await page.evaluate(() => {
      window.hoshimiTestKeys = [];
    });
    await takeShot(page);
    await inPage(page, "window.hoshimiTestBefore = shot;");
    const pad = await page.$eval("#pad", (element) => element.getBoundingClientRect().toJSON());
    const thumb = await page.touchscreen.touchStart(pad.x + pad.width / 2, pad.y + pad.height / 2);
    await slideTo(page, thumb, "Right");
    await sleep(2000);
    await takeShot(page);
    await thumb.end();
    const moved = await inPage(page, "return tools.changed(shot, window.hoshimiTestBefore, [329, 309, 64, 48], 0.12);");
    assert.deepEqual(await page.evaluate(() => window.hoshimiTestKeys), ["keydown ArrowRight 39", "keyup ArrowRight 39"]);
    assert.ok(moved > 40, `the boy did not walk: ${moved} pixels changed around him`);
  });

  test("a phone browser that cannot show a page full screen offers no Full screen", async () => {
    const without = await openGame(session.browser, session.server.url, {
      viewport: kPhoneLandscape,
      prepare: () => Object.defineProperty(Document.prototype, "fullscreenEnabled", { get: () => false }),
    });
    await waitForScreen(without.page, "title", 30);
    assert.equal(await without.page.$eval("#fullscreen", (button) => button.checkVisibility()), false);
    assert.equal(await game.page.$eval("#fullscreen", (button) => button.checkVisibility()), true,
      "a browser that can shows no Full screen either");
    assert.deepEqual(without.pageErrors, []);
    await without.page.close();
  });
});
