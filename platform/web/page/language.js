// The page's language: chosen from ?lang=, the player's last choice on this page or the
// browser's languages, the page's lines shown in it, and the switch that changes it.
import { isNightUnderWay } from "./playing.js";

// The page's own lines in each language; a language with none of its own reads English.
const kPageLines = {
  en: {
    loading: "Loading…",
    keys: "← → walk · ↑ ↓ ← → pick a reply · Enter turns pages and confirms · Esc quits · " +
      "F11 or Alt+Enter: full screen",
    fullscreen: "Full screen",
    language: "Language",
    sound: "A touch, a click or a key starts the sound.",
    thanks: "Thanks for playing.",
    again: "Play again",
    retry: "Try again",
    stopped: "The game stopped: ",
    notStarted: "The game could not start; the lines below say why.",
    stall: "The download has stopped coming. A slow link may still bring it.",
    licences: "Licences",
    leaveNight: "A new language starts the game again, and this night is lost. Change it?",
  },
  ja: {
    loading: "読み込み中…",
    keys: "← → 歩く · ↑ ↓ ← → 返事をえらぶ · Enter ページをめくる・決定 · Esc やめる · " +
      "F11 か Alt+Enter 全画面",
    fullscreen: "全画面",
    language: "言語",
    sound: "タッチ、クリックかキーで音が鳴ります。",
    thanks: "遊んでくれてありがとう。",
    again: "もう一度遊ぶ",
    retry: "もう一度",
    stopped: "ゲームが止まりました: ",
    notStarted: "ゲームを始められませんでした。下の行に理由があります。",
    stall: "ダウンロードが止まっています。遅い回線なら、まだ届くかもしれません。",
    licences: "ライセンス",
    leaveNight: "言語を変えるとゲームは最初からになり、この夜は失われます。変えますか？",
  },
};
const kLanguageKey = "hoshimi-language";
const languageSelect = document.getElementById("language");

// First match wins: ?lang=, the player's last choice on this page, the browser's
// languages (Japanese for ja*), English.
function chooseLanguage(available) {
  let stored = null;
  try {
    stored = localStorage.getItem(kLanguageKey);
  } catch {
    // Storage may be off; the choice then lasts for this visit.
  }
  for (const candidate of [new URLSearchParams(location.search).get("lang"), stored]) {
    if (candidate && available.includes(candidate)) {
      return candidate;
    }
  }
  for (const preferred of navigator.languages || [navigator.language]) {
    const code = String(preferred).toLowerCase().split(/[-_]/)[0];
    if (available.includes(code)) {
      return code;
    }
  }
  return "en";
}

let language = chooseLanguage(Object.keys(kPageLines));

export function say(line) {
  return (kPageLines[language] || kPageLines.en)[line];
}

function showLanguage(available) {
  document.documentElement.lang = language;
  document.getElementById("panel-text").textContent = say("loading");
  document.getElementById("keys").textContent = say("keys");
  document.getElementById("fullscreen").textContent = say("fullscreen");
  document.getElementById("language-label").textContent = say("language");
  document.getElementById("sound-note").textContent = say("sound");
  document.getElementById("stall").textContent = say("stall");
  document.getElementById("licences").textContent = say("licences");
  languageSelect.replaceChildren(...available.map((code) => {
    let name = code;
    try {
      name = new Intl.DisplayNames([code], { type: "language" }).of(code) || code;
    } catch {
      // An old browser without language names shows the code.
    }
    return new Option(name, code, false, code === language);
  }));
}

export function offerLanguages() {
  showLanguage(Object.keys(kPageLines));
  // The game reads its language as it starts: a new choice starts the page again, and
  // during a night only once the player has said so.
  languageSelect.addEventListener("change", () => {
    if (isNightUnderWay() && !window.confirm(say("leaveNight"))) {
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

// The page's choice is the player's, as --language is on the desktop: once the game has
// loaded, the page chooses among the languages it has, and tells it.
export function chooseGameLanguage(game) {
  const available = game.ccall("hoshimi_shown_languages", "string", [], [])
    .split(" ").filter(Boolean);
  const chosen = chooseLanguage(available);
  if (chosen !== language || available.join() !== Object.keys(kPageLines).join()) {
    language = chosen;
    showLanguage(available);
  }
  game.ccall("hoshimi_choose_language", "number", ["string"], [language]);
}
