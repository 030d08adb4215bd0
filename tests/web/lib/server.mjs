// A small static file server on 127.0.0.1 for the page under test, on a port of its own.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
};

// The encoding a host answers with: Brotli where the browser takes it, else gzip, else none.
function chosenEncoding(request) {
  const accepted = String(request.headers["accept-encoding"] ?? "")
    .split(",")
    .map((part) => part.trim().split(";"))
    .filter(([, weight]) => !/^\s*q=0(\.0*)?\s*$/.test(weight ?? ""))
    .map(([name]) => name.trim());
  return ["br", "gzip"].find((name) => accepted.includes(name)) ?? null;
}

// The copy compressed ahead of time beside the file, or else the file compressed now at the
// settings a host compressing as it serves would choose, for speed.
async function compressedBody(path, body, encoding) {
  try {
    return await readFile(path + (encoding === "br" ? ".br" : ".gz"));
  } catch {
    return encoding === "br"
      ? brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 5 } })
      : gzipSync(body, { level: 6 });
  }
}

// Serves `folder` at the root and each of `mounts` ({"/prefix/": folder}) under its
// prefix; `withheld` names files that answer 404, as a host missing them would, and
// `stalled` files whose first half comes and then nothing more, as over a dying link.
// `compressed` serves as a real host does: compressed for a browser that takes it, and
// asked to be checked again on each load.
export async function serveFolder(folder,
  { mounts = {}, withheld = [], stalled = [], compressed = false } = {}) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://host").pathname));
    let name = path === "/" ? "/index.html" : path;
    let root = folder;
    for (const [prefix, mounted] of Object.entries(mounts)) {
      if (name.startsWith(prefix)) {
        root = mounted;
        name = name.slice(prefix.length - 1);
      }
    }
    if (name.includes("..") || withheld.includes(name.slice(1))) {
      response.writeHead(404).end("not found");
      return;
    }
    try {
      let body = await readFile(join(root, name));
      const headers = { "Content-Type": kTypes[extname(name)] ?? "application/octet-stream" };
      if (compressed) {
        headers["Cache-Control"] = "no-cache";
        headers["Vary"] = "Accept-Encoding";
        const encoding = chosenEncoding(request);
        if (encoding !== null) {
          body = await compressedBody(join(root, name), body, encoding);
          headers["Content-Encoding"] = encoding;
        }
      }
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers);
      if (stalled.includes(name.slice(1))) {
        response.write(body.subarray(0, body.length >> 1));
        return;
      }
      response.end(body);
    } catch {
      response.writeHead(404).end("not found");
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    // A page left open keeps its connections alive, which would hold close() forever.
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
  };
}
