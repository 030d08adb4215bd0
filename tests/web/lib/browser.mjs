// Debian's Chromium, headless, driven through puppeteer-core (which downloads no browser).
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

export const kChromium = process.env.HOSHIMI_CHROMIUM ?? "/usr/bin/chromium";

// A fresh profile each time, and nothing that reaches out to the network by itself. The
// sandbox needs user namespaces that CI's root does not have.
export async function launchBrowser(extraFlags = []) {
  const profile = await mkdtemp(join(tmpdir(), "hoshimi-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    userDataDir: profile,
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      ...extraFlags,
    ],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await rm(profile, { recursive: true, force: true });
  };
  return browser;
}
