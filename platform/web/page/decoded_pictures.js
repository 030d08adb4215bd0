// The pictures of the title's packs, decoded as they arrive in a worker
// (picture_decoder_worker.js), with the browser's decoder, while the page waits on the network
// anyway: decoded in the game, the title's picture took a fifth of a second on a phone, in
// the task that draws its first frame. The game takes each through
// Module.hoshimiDecodedPicture; one the page has not decoded, the game decodes itself.

// A worker that does not answer holds the game back no longer than this; the game then
// decodes the files itself.
const kLongestWaitMs = 5000;
const decoded = new Map();
// Resolves each picture's wait, by its path, once the worker has answered for it.
const answers = new Map();
let worker = null;
let workerFailed = false;

function finishWaits() {
  for (const finish of answers.values()) {
    finish();
  }
  answers.clear();
}

function decoder() {
  if (worker === null && !workerFailed) {
    try {
      worker = new Worker(new URL("picture_decoder_worker.js", import.meta.url));
    } catch {
      workerFailed = true;
      return null;
    }
    worker.onmessage = ({ data }) => {
      if (data.pixels) {
        decoded.set(data.path, data);
      }
      answers.get(data.path)?.();
      answers.delete(data.path);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      workerFailed = true;
      worker.terminate();
      finishWaits();
    };
  }
  return workerFailed ? null : worker;
}

// Resolves once each PNG file of a pack, as data_packs.js fetched it, is decoded or found
// not to be.
export async function decodePicturesOf({ index, bytes }) {
  const pictures = index.files.filter((file) => /\.png$/i.test(file.path));
  const worker = pictures.length > 0 ? decoder() : null;
  if (!worker) {
    return;
  }
  const answered = Promise.all(pictures.map((file) => new Promise((resolve) => {
    answers.set(file.path, resolve);
    const copy = bytes.slice(file.start, file.end);
    worker.postMessage({ path: file.path, bytes: copy }, [copy.buffer]);
  })));
  let timer;
  await Promise.race([answered, new Promise((resolve) => {
    timer = setTimeout(resolve, kLongestWaitMs);
  })]);
  clearTimeout(timer);
}

// The picture of the game's file `path` ("./Graph/...", from the data folder, the root of
// its file system, where the packs' paths are "/Graph/..."), or null; forgotten once `take`n.
export function decodedPicture(path, take) {
  const name = `/${path.replace(/^\.?\//, "")}`;
  const picture = decoded.get(name) ?? null;
  if (take) {
    decoded.delete(name);
  }
  return picture;
}
