// The page's folder as a host serves it: small enough to open over a phone's link, carrying
// the licence of every library it links, and a font that draws every text of the game.
// HOSHIMI_WEB_PAGE is the page's folder, HOSHIMI_WEB_BUILD the Emscripten build folder.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join, posix } from "node:path";
import { fileURLToPath } from "node:url";
import { test } from "node:test";
import { brotliDecompressSync, gunzipSync, gzipSync } from "node:zlib";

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

const isCompressedCopy = (path) => /\.(gz|br)$/.test(path);

test("the page's folder stays under its size limits", () => {
  // A host serves either a file or one of its compressed copies, never both.
  const total = filesUnder(pageFolder).filter((path) => !isCompressedCopy(path))
    .reduce((sum, path) => sum + statSync(path).size, 0);
  assert.ok(total <= kFolderLimit, `the folder holds ${total} bytes, over ${kFolderLimit}`);
  const compressed = ["hoshimi.wasm", "hoshimi.js", "hoshimi.data"]
    .map((name) => gzipSync(readFileSync(join(pageFolder, name)), { level: 9 }).length)
    .reduce((sum, size) => sum + size, 0);
  assert.ok(compressed <= kCompressedLimit,
    `.wasm, .js and .data come to ${compressed} bytes gzipped, over ${kCompressedLimit}`);
});

// A host that serves the copies hands them out for the files themselves: each must hold
// its file's very bytes, in fewer of them.
test("the page, its modules, script, wasm and data have gzip and Brotli copies", () => {
  const served = filesUnder(pageFolder).filter((path) => /\.(html|js|wasm|data)$/.test(path) &&
    !path.includes(`${join(pageFolder, "licenses")}/`));
  for (const name of ["index.html", "page/main.js", "hoshimi.js", "hoshimi.wasm", "hoshimi.data"]) {
    assert.ok(served.includes(join(pageFolder, name)), `the folder lacks ${name}`);
  }
  for (const path of served) {
    const bytes = readFileSync(path);
    for (const [suffix, decompress] of [[".gz", gunzipSync], [".br", brotliDecompressSync]]) {
      assert.ok(existsSync(path + suffix), `${path} has no ${suffix} copy`);
      const copy = readFileSync(path + suffix);
      assert.ok(decompress(copy).equals(bytes), `${path}${suffix} does not hold ${path}`);
      assert.ok(copy.length < bytes.length, `${path}${suffix} is no smaller than ${path}`);
    }
  }
});

// index.html names its entry module, and each module the ones it imports; a host serves
// the folder as it is, so each must be in it. index.html asks for them all at once, and
// for the rule of the picture's size.
test("the page's folder holds every module the page loads, each asked for at once", () => {
  const page = readFileSync(join(pageFolder, "index.html"), "utf8");
  const entry = /<script type="module" src="([^"]+)"/.exec(page);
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
  const preloaded = [...page.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map((link) => link[1]);
  assert.deepEqual(preloaded.sort(), [...loaded].sort());
  assert.match(page, /<link rel="preload" href="page\/fit\.wasm" as="fetch" crossorigin>/);
  assert.ok(existsSync(join(pageFolder, "page", "fit.wasm")), "the folder lacks page/fit.wasm");
});

// The first paint on a slow link: the title's picture, small, in each language the page
// is shown in.
test("the page carries a small poster for every language it is shown in", () => {
  const catalogs = readFileSync(join(pageFolder, "page", "catalogs.js"), "utf8");
  const languages = JSON.parse(/kShownLanguages = (\[[^\]]*\])/.exec(catalogs)[1]);
  assert.ok(languages.includes("ja"), `no Japanese among ${languages}`);
  for (const language of languages) {
    const poster = readFileSync(join(pageFolder, "page", `poster-${language}.webp`));
    assert.equal(poster.subarray(8, 12).toString("latin1"), "WEBP", `poster-${language}.webp is no WebP`);
    assert.ok(poster.length < 40_000, `poster-${language}.webp is ${poster.length} bytes`);
  }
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

test("the page carries the cut-down font, and it draws every text of the game", () => {
  const font = readFileSync(join(buildFolder, "font", "hoshimi-gothic.ttf"));
  assert.ok(font.length < 200_000, `the font is ${font.length} bytes: not cut down`);
  assert.ok(readFileSync(join(pageFolder, "hoshimi.data")).includes(font),
    "hoshimi.data does not hold the build's font");
  execFileSync("/usr/bin/python3", [join(root, "tests/package/font_coverage.py"),
    join(buildFolder, "font", "hoshimi-gothic.ttf")], { stdio: "inherit" });
});
