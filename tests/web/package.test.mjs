// The page's folder as a host serves it: small enough to open over a phone's link, carrying
// the licence of every library it links, and a font that draws every text of the game.
// HOSHIMI_WEB_PAGE is the page's folder, HOSHIMI_WEB_BUILD the Emscripten build folder.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join, posix } from "node:path";
import { fileURLToPath } from "node:url";
import { test } from "node:test";
import { gzipSync } from "node:zlib";

const pageFolder = process.env.HOSHIMI_WEB_PAGE;
const buildFolder = process.env.HOSHIMI_WEB_BUILD;
assert.ok(pageFolder && buildFolder, "HOSHIMI_WEB_PAGE and HOSHIMI_WEB_BUILD must name folders");
const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");

// Most people open the game from a link on a phone, often over a mobile network, and the
// first frame waits for the whole download. The limits keep it to a few seconds there:
// the game's code, data and font together, as a host serves them compressed, and the
// folder as a whole. They are limits, not targets: a bigger page needs a reason.
const kFolderLimit = 5_000_000;
const kCompressedLimit = 4_000_000;

function filesUnder(folder) {
  return readdirSync(folder, { recursive: true })
    .map((name) => join(folder, name))
    .filter((path) => statSync(path).isFile());
}

test("the page's folder stays under its size limits", () => {
  const total = filesUnder(pageFolder).reduce((sum, path) => sum + statSync(path).size, 0);
  assert.ok(total <= kFolderLimit, `the folder holds ${total} bytes, over ${kFolderLimit}`);
  const compressed = ["hoshimi.wasm", "hoshimi.js", "hoshimi.data"]
    .map((name) => gzipSync(readFileSync(join(pageFolder, name)), { level: 9 }).length)
    .reduce((sum, size) => sum + size, 0);
  assert.ok(compressed <= kCompressedLimit,
    `.wasm, .js and .data come to ${compressed} bytes gzipped, over ${kCompressedLimit}`);
});

// index.html names its entry module, and each module the ones it imports; a host serves
// the folder as it is, so each must be in it.
test("the page's folder holds every module the page loads", () => {
  const entry = /<script type="module" src="([^"]+)"/.exec(readFileSync(join(pageFolder, "index.html"), "utf8"));
  assert.ok(entry, "index.html names no entry module");
  const loaded = new Set();
  const waiting = [entry[1]];
  while (waiting.length > 0) {
    const module = waiting.pop();
    if (loaded.has(module)) {
      continue;
    }
    loaded.add(module);
    assert.ok(existsSync(join(pageFolder, module)), `the folder lacks ${module}`);
    const source = readFileSync(join(pageFolder, module), "utf8");
    for (const [, imported] of source.matchAll(/from "(\.{1,2}\/[^"]+)"/g)) {
      waiting.push(posix.join(posix.dirname(module), imported));
    }
  }
  assert.ok(loaded.size > 1, `the entry ${entry[1]} imports nothing`);
});

test("every library the page links has its licence in licenses/", () => {
  const linkLine = join(buildFolder, "shell", "CMakeFiles", "hoshimi.dir", "link.txt");
  execFileSync("/usr/bin/python3", [join(root, "tests/package/licences_check.py"), pageFolder,
    linkLine, "--runtime", "emscripten", "hoshimi-gothic-font", "IPA-font"], { stdio: "inherit" });
  const index = readFileSync(join(pageFolder, "licenses", "index.html"), "utf8");
  for (const name of readdirSync(join(pageFolder, "licenses")).filter((file) => file.endsWith(".txt"))) {
    assert.ok(index.includes(`href="${name}"`), `the licences' list does not link ${name}`);
  }
  assert.match(readFileSync(join(pageFolder, "index.html"), "utf8"), /href="licenses\/index\.html"/);
});

// The music and sounds encoded for the page (cmake/web-data), not the desktop's.
test("the page carries its own encoding of the music", () => {
  const music = readFileSync(join(buildFolder, "page-data", "Music", "title_m.ogg"));
  assert.ok(readFileSync(join(pageFolder, "hoshimi.data")).includes(music),
    "hoshimi.data does not hold the title music of page-data/");
});

test("the page carries the cut-down font, and it draws every text of the game", () => {
  const font = readFileSync(join(buildFolder, "font", "hoshimi-gothic.ttf"));
  assert.ok(font.length < 200_000, `the font is ${font.length} bytes: not cut down`);
  assert.ok(readFileSync(join(pageFolder, "hoshimi.data")).includes(font),
    "hoshimi.data does not hold the build's font");
  execFileSync("/usr/bin/python3", [join(root, "tests/package/font_coverage.py"),
    join(buildFolder, "font", "hoshimi-gothic.ttf")], { stdio: "inherit" });
});
