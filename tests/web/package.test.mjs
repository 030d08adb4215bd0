// The page's folder as a host serves it: small enough to open over a phone's link, carrying
// the licence of every library it links, and a font that draws every text of the game.
// HOSHIMI_WEB_PAGE is the page's folder, HOSHIMI_WEB_BUILD the Emscripten build folder,
// HOSHIMI_DATA the native build's data folder.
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

// Most people open the game from a link on a phone, often over a mobile network. The
// title's first frame waits for the game's code and the title's files (hoshimi.data and the
// title's picture); the instruction pages' and the night's files come while the title shows.
// The limits keep the first part to
// a few seconds there, as a host serves it compressed, and the whole page and folder near
// what they are. They are limits, not targets: a bigger page needs a reason.
const kFolderLimit = 5_000_000;
const kBeforeTitleLimit = 1_200_000;
const kCompressedLimit = 3_000_000;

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
  const gzipped = (names) => names
    .map((name) => gzipSync(readFileSync(join(pageFolder, name)), { level: 9 }).length)
    .reduce((sum, size) => sum + size, 0);
  // An English player's: the Japanese pictures are as large.
  const beforeTitle = gzipped(["hoshimi.wasm", "hoshimi.js", "hoshimi.data", "title-en.data", "title-en.json"]);
  assert.ok(beforeTitle <= kBeforeTitleLimit,
    `what comes before the title is ${beforeTitle} bytes gzipped, over ${kBeforeTitleLimit}`);
  const compressed = beforeTitle + gzipped(["pages-en.data", "pages-en.json", "night.data", "night.json"]);
  assert.ok(compressed <= kCompressedLimit,
    `the page's downloads come to ${compressed} bytes gzipped, over ${kCompressedLimit}`);
});

// Each file of the game's data comes once in a language: what the title needs in every
// language with the game, the title's picture of each language in its pack, what the title
// loads once it is here in each language's pages pack, the rest in the night's, each at the
// place its index gives; the desktop's icons nowhere.
test("the data is split between the game's download and the packs, each file once", () => {
  const dataFolder = join(buildFolder, "page-data", "encoded");
  const relative = (folder) => filesUnder(folder).map((path) => path.slice(folder.length).replaceAll("\\", "/"));
  const data = relative(dataFolder).filter((path) => !/^\/hoshimi[^/]*\.png$/.test(path));
  const packed = {};
  for (const name of readdirSync(pageFolder).filter((file) => file.endsWith(".json"))) {
    const pack = name.slice(0, -".json".length);
    const index = JSON.parse(readFileSync(join(pageFolder, name), "utf8"));
    const bytes = readFileSync(join(pageFolder, `${pack}.data`));
    assert.equal(bytes.length, index.size, `${pack}.data is not the size ${name} says`);
    let offset = 0;
    for (const file of index.files) {
      assert.equal(file.start, offset, `${file.path} does not follow the file before it in ${pack}`);
      assert.ok(bytes.subarray(file.start, file.end).equals(readFileSync(join(dataFolder, file.path))),
        `${pack}.data does not hold ${file.path} where ${name} says`);
      offset = file.end;
    }
    assert.equal(offset, index.size);
    packed[pack] = index.files.map((file) => file.path);
  }
  assert.deepEqual(Object.keys(packed).sort(), ["night", "pages-en", "pages-ja", "title-en", "title-ja"]);
  const withGame = relative(join(buildFolder, "page-data", "title"));
  // Every language's pages pack carries what all of them share (the music): counted once.
  const shared = packed["pages-ja"].filter((path) => !path.startsWith("/locale/"));
  const counted = Object.entries(packed).flatMap(([pack, paths]) =>
    pack.startsWith("pages-") && pack !== "pages-ja" ? paths.filter((path) => !shared.includes(path)) : paths);
  assert.deepEqual([...withGame, ...counted].sort(), [...data].sort());
  assert.ok(packed["title-ja"].includes("/Graph/Title/タイトル仮がめん.png"));
  assert.ok(packed["title-en"].includes("/locale/en/Graph/Title/タイトル仮がめん.png"));
  assert.ok(packed["pages-en"].includes("/locale/en/Graph/Title/操作説明1.PNG"));
  assert.ok(packed["pages-ja"].includes("/Graph/Title/操作説明2.PNG"));
  assert.ok(withGame.includes("/Graph/Title/星.png"), "the stars do not come with the game");
  assert.ok(packed["pages-en"].includes("/Music/title_m.ogg") && packed["pages-ja"].includes("/Music/title_m.ogg"),
    "the title music does not come with the instruction pages");
  assert.ok(packed.night.includes("/Graph/Back.png"), "the night's sky does not come with the night");
});

// A host that serves the copies hands them out for the files themselves: each must hold
// its file's very bytes, in fewer of them.
test("the page, its modules, script, wasm and data have gzip and Brotli copies", () => {
  const served = filesUnder(pageFolder).filter((path) => /\.(html|js|wasm|data)$/.test(path) &&
    !path.includes(`${join(pageFolder, "licenses")}/`));
  for (const name of ["index.html", "page/main.js", "hoshimi.js", "hoshimi.wasm", "hoshimi.data"]) {
    assert.ok(served.includes(join(pageFolder, name)), `the folder lacks ${name}`);
  }
  // A pack of pictures alone may not shrink: its copy is then left out, and the host
  // serves the file itself.
  const mustShrink = (path) => /\.(html|js|wasm)$/.test(path) || path.endsWith("hoshimi.data");
  for (const path of served) {
    const bytes = readFileSync(path);
    for (const [suffix, decompress] of [[".gz", gunzipSync], [".br", brotliDecompressSync]]) {
      if (!existsSync(path + suffix)) {
        assert.ok(!mustShrink(path), `${path} has no ${suffix} copy`);
        continue;
      }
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
    for (const [, imported] of source.matchAll(/from\s*"(\.{1,2}\/[^"]+)"/g)) {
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

// The music and sounds encoded for the page (cmake/web-data), not the desktop's.
test("the page carries its own encoding of the music", () => {
  const music = readFileSync(join(buildFolder, "page-data", "encoded", "Music", "title_m.ogg"));
  assert.ok(readFileSync(join(pageFolder, "pages-ja.data")).includes(music),
    "pages-ja.data does not hold the title music of page-data/encoded/");
});

// The page's pictures are compressed again (cmake/web-data), never changed: each holds the
// desktop's very pixels, the colour under a transparent one too, in no more bytes.
// ImageMagick writes each out as plain 8-bit RGBA, whatever colour type zopflipng chose.
test("the page's pictures hold the desktop's pixels, in no more bytes", () => {
  const dataFolder = process.env.HOSHIMI_DATA;
  assert.ok(dataFolder, "HOSHIMI_DATA must name the native build's data folder");
  const encoded = join(buildFolder, "page-data", "encoded");
  const pixels = (path) => {
    const bytes = readFileSync(path);
    // The width and height, from the PNG's header, before the pixels.
    const rgba = execFileSync("convert", [path, "-depth", "8", "rgba:-"], { maxBuffer: 1 << 26 });
    return Buffer.concat([bytes.subarray(16, 24), rgba]);
  };
  const pictures = filesUnder(dataFolder).filter((path) => /\.png$/i.test(path))
    .map((path) => path.slice(dataFolder.length));
  assert.ok(pictures.length > 10, `${dataFolder} holds only ${pictures.length} pictures`);
  const changed = pictures.filter((name) => {
    const [desktop, page] = [join(dataFolder, name), join(encoded, name)];
    return !existsSync(page) || statSync(page).size > statSync(desktop).size ||
      !pixels(page).equals(pixels(desktop));
  });
  assert.deepEqual(changed, [], "these pictures of the page are not the desktop's, or larger");
});

test("the page carries the cut-down font, and it draws every text of the game", () => {
  const font = readFileSync(join(buildFolder, "font", "hoshimi-gothic.ttf"));
  assert.ok(font.length < 200_000, `the font is ${font.length} bytes: not cut down`);
  assert.ok(readFileSync(join(pageFolder, "hoshimi.data")).includes(font),
    "hoshimi.data does not hold the build's font");
  execFileSync("/usr/bin/python3", [join(root, "tests/package/font_coverage.py"),
    join(buildFolder, "font", "hoshimi-gothic.ttf")], { stdio: "inherit" });
});
