// The poster: the title's picture in the page's language, shown in the game's place while
// the game downloads, so that the page's first paint is the game's own first screen. The
// build makes one for every language the page is shown in; layout.js gives it the
// canvas's box, and it gives way to the game's first frame.
const poster = document.getElementById("poster");

const posterOf = (language) => new URL(`poster-${language}.webp`, import.meta.url).href;

// A language the build made no poster for shows the Japanese one, as the game shows the
// Japanese pictures where a language has none of its own.
export function showPoster(language) {
  poster.addEventListener("error", () => {
    poster.src = posterOf("ja");
  }, { once: true });
  poster.src = posterOf(language);
}

// Called in the turn that draws the game's first frame, never before it: a canvas shown
// before then would be black.
export function takeDownPoster() {
  poster.hidden = true;
}
