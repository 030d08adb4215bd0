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

// Reads the body chunk by chunk, each into a buffer of its own copied after; `note` is told
// the bytes received so far. Returns the pack's bytes and how many came.
async function readChunks(name, body, size, note) {
  const bytes = new Uint8Array(size);
  const reader = body.getReader();
  let received = 0;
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
    note(received);
  }
  return { bytes, received };
}

// Reads the body straight into the pack's bytes (a "bring your own buffer" reader), with
// no buffer per chunk nor copy: where the night's 0.9 MB came at once, reading its chunks
// was one task of 28 ms here.
async function readStraightIn(name, reader, size, note) {
  let buffer = new ArrayBuffer(size);
  let received = 0;
  while (received < size) {
    const { done, value } = await reader.read(new Uint8Array(buffer, received, size - received));
    if (done) {
      return { bytes: null, received };
    }
    buffer = value.buffer;
    received += value.byteLength;
    note(received);
  }
  // A view of no bytes cannot be read into; one byte more tells whether the body ends here.
  if (!(await reader.read(new Uint8Array(1))).done) {
    throw new Error(`${name}.data is longer than ${name}.json says`);
  }
  return { bytes: new Uint8Array(buffer), received };
}

function byobReader(body) {
  try {
    return body.getReader({ mode: "byob" });
  } catch {
    return null;
  }
}

// The whole of the pack's data, `onProgress(received, size)` told as it comes.
async function readAll(name, response, size, { onProgress, onStall }) {
  let lastProgress = performance.now();
  let stalled = false;
  const note = (received) => {
    lastProgress = performance.now();
    if (stalled) {
      stalled = false;
      onStall(false);
    }
    onProgress(received, size);
  };
  const stallWatch = setInterval(() => {
    stalled = performance.now() - lastProgress > kStallSeconds * 1000;
    onStall(stalled);
  }, 1000);
  let read;
  try {
    const reader = byobReader(response.body);
    read = await (reader ? readStraightIn(name, reader, size, note)
      : readChunks(name, response.body, size, note));
  } finally {
    clearInterval(stallWatch);
  }
  if (read.received !== size) {
    throw new Error(`${name}.data holds ${read.received} bytes where ${name}.json says ${size}`);
  }
  return read.bytes;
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
