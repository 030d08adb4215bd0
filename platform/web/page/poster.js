// The poster: the title's picture in the page's language, shown in the game's place while
// the game downloads, so that the page's first paint is the game's own first screen. The
// build makes one for every language the page is shown in; layout.js gives it the
// canvas's box, and it gives way to the game's first frame.
import { pictureSized } from "./layout.js";

const poster = document.getElementById("poster");

const posterOf = (language) => new URL(`poster-${language}.webp`, import.meta.url).href;

// A language the build made no poster for shows the Japanese one, as the game shows the
// Japanese pictures where a language has none of its own. The page's first lines have
// asked for the poster already where they guessed the same language.
export function showPoster(language) {
  const address = posterOf(language);
  poster.addEventListener("error", () => {
    poster.src = posterOf("ja");
  }, { once: true });
  if (poster.src !== address) {
    poster.src = address;
  } else if (poster.complete && poster.naturalWidth === 0) {
    // It failed before this module had come.
    poster.src = posterOf("ja");
  }
}

// Settles once the poster is on the screen, in its box; rejects where it cannot show. A
// frame drawn is not yet a frame shown: where the browser reports the page's largest paint,
// that report is the moment the poster was shown.
export async function posterPainted() {
  await Promise.all([poster.decode(), pictureSized]);
  if (PerformanceObserver.supportedEntryTypes?.includes("largest-contentful-paint")) {
    await posterReportedShown();
  } else {
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  }
}

// Never settles where the poster is not the page's largest paint: main.js waits for it no
// longer than it waits for the poster.
function posterReportedShown() {
  return new Promise((resolve) => {
    const observer = new PerformanceObserver((list) => {
      if (list.getEntries().some((entry) => entry.element === poster)) {
        observer.disconnect();
        resolve();
      }
    });
    observer.observe({ type: "largest-contentful-paint", buffered: true });
  });
}

// Called in the turn that draws the game's first frame, never before it: a canvas shown
// before then would be black.
export function takeDownPoster() {
  poster.hidden = true;
}
