// The night's files: the title's come with the game, and the rest (the night's and the
// endings' pictures and sounds, night.data, listed in night.json) are fetched here while the
// title shows, then written into the game's file system where the game reads them. The game
// asks Module.hoshimiNightFilesPercent before the night, and waits under a line of its own
// until it is 100. A fetch that stalls says so and offers to start again, as the first
// download does.
import { fail } from "./download_and_errors.js";
import { say } from "./language.js";
import { showStallLine, hideStallLine } from "./panel.js";

const kStallSeconds = 10;

// Where a file of the data lies in the game's file system: its folders made first.
function writeFile(game, path, bytes) {
  const folder = path.slice(0, path.lastIndexOf("/"));
  if (folder) {
    game.FS.mkdirTree(folder);
  }
  game.FS.writeFile(path, bytes);
}

async function fetchOrFail(address) {
  const response = await fetch(address);
  if (!response.ok) {
    throw new Error(`could not load ${address} (HTTP ${response.status})`);
  }
  return response;
}

// The whole of night.data, counting as it comes; a stall of kStallSeconds shows the line.
async function readAll(game, response, size) {
  const bytes = new Uint8Array(size);
  const reader = response.body.getReader();
  let received = 0;
  let lastProgress = performance.now();
  const stallWatch = setInterval(() => {
    if (performance.now() - lastProgress > kStallSeconds * 1000) {
      showStallLine(say("ダウンロードが止まっています。遅い回線なら、まだ届くかもしれません。"),
        say("もう一度"));
    }
  }, 1000);
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) {
        break;
      }
      if (received + value.length > size) {
        throw new Error("night.data is longer than night.json says");
      }
      bytes.set(value, received);
      received += value.length;
      lastProgress = performance.now();
      hideStallLine();
      // 100 only once every file is written.
      game.hoshimiNightFilesPercent = Math.min(99, Math.floor((100 * received) / size));
    }
  } finally {
    clearInterval(stallWatch);
  }
  if (received !== size) {
    throw new Error(`night.data holds ${received} bytes where night.json says ${size}`);
  }
  return bytes;
}

export async function fetchNightFiles(game) {
  try {
    const index = await (await fetchOrFail("night.json")).json();
    const bytes = await readAll(game, await fetchOrFail("night.data"), index.size);
    for (const file of index.files) {
      writeFile(game, file.path, bytes.subarray(file.start, file.end));
    }
    game.hoshimiNightFilesPercent = 100;
  } catch (error) {
    fail(error instanceof TypeError ? `could not load the night's files (${error.message})`
      : String(error.message || error));
  }
}
