// The page's language: its lines shown in the language the game is shown in, and the
// switch that changes it. The lines' translations come from po/ (page/catalogs.js, which
// the build writes); the page's markup and modules hold them in Japanese.
import { kPageCatalogs, kShownLanguages } from "./catalogs.js";
import { isNightUnderWay } from "./playing.js";
import { showPoster } from "./poster.js";

const kLanguageKey = "hoshimi-language";
const languageSelect = document.getElementById("language");
let language;

// ?lang=, as --language is on the desktop.
function askedLanguage() {
  return new URLSearchParams(location.search).get("lang") || "";
}

// The player's last choice on this page, as the settings remember it on the desktop.
function storedLanguage() {
  try {
    return localStorage.getItem(kLanguageKey) || "";
  } catch {
    // Storage may be off; the choice then lasts for this visit.
    return "";
  }
}

function browserLanguages() {
  return navigator.languages || [navigator.language];
}

// The language the page is shown in: its guess until the game has chosen.
export function pageLanguage() {
  return language;
}

// A line of the page, by its Japanese text, in the page's language.
export function say(text) {
  return kPageCatalogs[language]?.[text] ?? text;
}

// Every element marked data-line holds a line of the page: its Japanese text, kept in the
// attribute the first time it is shown. One marked data-label has its accessible name so.
function showLanguage() {
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll("[data-line]")) {
    element.dataset.line ||= element.textContent;
    element.textContent = say(element.dataset.line);
  }
  for (const element of document.querySelectorAll("[data-label]")) {
    element.dataset.label ||= element.getAttribute("aria-label");
    element.setAttribute("aria-label", say(element.dataset.label));
  }
  languageSelect.replaceChildren(...kShownLanguages.map(
    (code) => new Option(nameOf(code), code, false, code === language)));
}

// Each language by its own name. The browser knows every name, but its first answer costs a
// phone a blocked tenth of a second while the page loads; the game's own come from here.
const kOwnNames = { en: "English", ja: "日本語" };

function nameOf(code) {
  if (kOwnNames[code]) {
    return kOwnNames[code];
  }
  try {
    return new Intl.DisplayNames([code], { type: "language" }).of(code) || code;
  } catch {
    // An old browser without language names shows the code.
    return code;
  }
}

export function offerLanguages() {
  // The game chooses by its own rule once it has loaded (chooseGameLanguage). The loading
  // line and the poster show while the game downloads, so this one line guesses in the
  // same order, and the game's choice follows it.
  language = [askedLanguage(), storedLanguage(), ...browserLanguages().map(
    (tag) => String(tag).toLowerCase().split(/[-_]/)[0])].find(
    (code) => kShownLanguages.includes(code)) ?? "en";
  showPoster(language);
  showLanguage();
  // The game reads its language as it starts: a new choice starts the page again, and
  // during a night only once the player has said so.
  languageSelect.addEventListener("change", () => {
    const leave = say("言語を変えるとゲームは最初からになり、この夜は失われます。変えますか？");
    if (isNightUnderWay() && !window.confirm(leave)) {
      languageSelect.value = language;
      document.getElementById("canvas").focus();
      return;
    }
    try {
      localStorage.setItem(kLanguageKey, languageSelect.value);
    } catch {
      // Without storage the choice is carried in the address instead.
    }
    const address = new URL(location.href);
    address.searchParams.set("lang", languageSelect.value);
    location.replace(address.href);
  });
}

// The game chooses among its languages by the rule it has on the desktop, from the
// page's ?lang=, its stored choice and the browser's languages, and is shown in it; the
// page follows. Returns the language chosen.
export function chooseGameLanguage(game) {
  const chosen = game.ccall("hoshimi_pick_language", "string", ["string", "string", "string"],
    [askedLanguage(), storedLanguage(), browserLanguages().join(" ")]);
  game.ccall("hoshimi_choose_language", "number", ["string"], [chosen]);
  if (chosen !== language) {
    language = chosen;
    showLanguage();
    // The poster stays as it was until the other language's has come.
    showPoster(language);
  }
  return chosen;
}
