// A small static file server on 127.0.0.1 for the page under test, on a port of its own.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
};

// Serves `folder` at the root and each of `mounts` ({"/prefix/": folder}) under its
// prefix; `withheld` names files that answer 404, as a host missing them would, and
// `stalled` files whose first half comes and then nothing more, as over a dying link.
export async function serveFolder(folder, { mounts = {}, withheld = [], stalled = [] } = {}) {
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
      const body = await readFile(join(root, name));
      response.writeHead(200, {
        "Content-Type": kTypes[extname(name)] ?? "application/octet-stream",
        "Content-Length": body.length,
      });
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
