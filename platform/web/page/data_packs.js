// The packs the page fetches itself and writes into the game's file system, where the game
// reads their files as it reads those that came with it: the title's pictures of the
// player's language (title-<language>), fetched beside the game, and the night's and the
// endings' files (night), fetched while the title shows. A pack is NAME.data, its files end
// to end, and NAME.json, where each lies. A fetch that stalls says so through `onStall`.
const kStallSeconds = 10;

async function fetchOrFail(address) {
  let response;
  try {
    response = await fetch(address);
  } catch (error) {
    throw new Error(`could not load ${address} (${error.message})`);
  }
  if (!response.ok) {
    throw new Error(`could not load ${address} (HTTP ${response.status})`);
  }
  return response;
}

// The whole of the pack's data, `onProgress(received, size)` told as it comes.
async function readAll(name, response, size, { onProgress, onStall }) {
  const bytes = new Uint8Array(size);
  const reader = response.body.getReader();
  let received = 0;
  let lastProgress = performance.now();
  let stalled = false;
  const stallWatch = setInterval(() => {
    stalled = performance.now() - lastProgress > kStallSeconds * 1000;
    onStall(stalled);
  }, 1000);
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) {
        break;
      }
      if (received + value.length > size) {
        throw new Error(`${name}.data is longer than ${name}.json says`);
      }
      bytes.set(value, received);
      received += value.length;
      lastProgress = performance.now();
      if (stalled) {
        stalled = false;
        onStall(false);
      }
      onProgress(received, size);
    }
  } finally {
    clearInterval(stallWatch);
  }
  if (received !== size) {
    throw new Error(`${name}.data holds ${received} bytes where ${name}.json says ${size}`);
  }
  return bytes;
}

// The pack's index and data, fetched; its files are written by writePack.
// Both are asked for at once: on a slow link each request waits a round trip of its own.
export async function fetchPack(name, { onProgress = () => {}, onStall = () => {} } = {}) {
  const data = fetchOrFail(`${name}.data`);
  // Until the index is read, a failure of the data is told with it, not as unhandled.
  data.catch(() => {});
  const index = await (await fetchOrFail(`${name}.json`)).json();
  const bytes = await readAll(name, await data, index.size, { onProgress, onStall });
  return { index, bytes };
}

// Each file keeps its part of the pack's bytes (`canOwn`) rather than a copy: nothing writes
// to them, and the night's copy was 0.9 MB of fresh memory in one task, as it arrived
// while the title plays.
export function writePack(game, { index, bytes }) {
  for (const file of index.files) {
    const folder = file.path.slice(0, file.path.lastIndexOf("/"));
    if (folder) {
      game.FS.mkdirTree(folder);
    }
    game.FS.writeFile(file.path, bytes.subarray(file.start, file.end), { canOwn: true });
  }
}
