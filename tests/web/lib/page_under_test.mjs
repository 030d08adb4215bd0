// The packaged page as the browser tests open it: HOSHIMI_WEB_PAGE is the page's folder,
// HOSHIMI_DATA the native build's data folder, served under /reference/ for comparing the
// screen with. One browser and one server for a test file, closed after it.
import assert from "node:assert/strict";
import { after, before } from "node:test";
import { launchBrowser } from "./browser.mjs";
import { serveFolder } from "./server.mjs";

export function servePageInBrowser(browserFlags = []) {
  const pageFolder = process.env.HOSHIMI_WEB_PAGE;
  const dataFolder = process.env.HOSHIMI_DATA;
  assert.ok(pageFolder && dataFolder, "HOSHIMI_WEB_PAGE and HOSHIMI_DATA must name folders");
  const session = { browser: null, server: null };
  before(async () => {
    session.browser = await launchBrowser(browserFlags);
    session.server = await serveFolder(pageFolder, { mounts: { "/reference/": dataFolder } });
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.close();
  });
  return session;
}
