// Debian's Chromium, headless, driven through puppeteer-core (which downloads no browser).
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

export const kChromium = process.env.HOSHIMI_CHROMIUM ?? "/usr/bin/chromium";

// A fresh profile each time, and nothing that reaches out to the network by itself. Chromium
// will not start its sandbox as root (CI's user); anyone else keeps it. Headless Chromium
// also loads the pages of a desktop address bar's drop-down as it starts, which no phone
// has: over a second of CPU, on a machine of two cores, while the page under test loads
// and is timed.
export async function launchBrowser(extraFlags = []) {
  const profile = await mkdtemp(join(tmpdir(), "hoshimi-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    userDataDir: profile,
    args: [
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      // Puppeteer joins every --disable-features it is given into one.
      "--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup,WebUIOmniboxFullPopup",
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
