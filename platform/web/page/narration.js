// Narration on the page. Every line the game would say is kept in a live region, which the
// player's own screen reader reads in the player's own voice, narration on or off. With
// narration on the page also says it with the browser's voice, in the page's language, a
// new line cutting the old one short. The switch beside the language is the V key's: it is
// kept on this browser, and ?narration=1 (or 0) turns it on (or off) for a visit.
import { say } from "./language.js";
import { showLine } from "./panel.js";
import { isPlaying } from "./playing.js";

const kNarrationKey = "hoshimi-narration";
const narrationSwitch = document.getElementById("narration");
const liveRegion = document.getElementById("narrated");
let saidNoVoice = false;

function askedNarration() {
  const asked = new URLSearchParams(location.search).get("narration");
  return asked === "1" ? "on" : asked === "0" ? "off" : "";
}

function storedNarration() {
  try {
    return localStorage.getItem(kNarrationKey) || "";
  } catch {
    // Storage may be off; the switch then lasts for this visit.
    return "";
  }
}

function storeNarration(on) {
  try {
    localStorage.setItem(kNarrationKey, on ? "on" : "off");
  } catch {
    // As above.
  }
}

function browserSpeech() {
  return "speechSynthesis" in window && "SpeechSynthesisUtterance" in window
    ? window.speechSynthesis : null;
}

// The V key, as the game reads it from a keyboard.
function pressNarrationKey() {
  for (const type of ["keydown", "keyup"]) {
    const event = new KeyboardEvent(type, { key: "v", code: "KeyV", bubbles: true, cancelable: true });
    // The constructor leaves the legacy codes at 0; SDL reads them.
    for (const name of ["keyCode", "which"]) {
      Object.defineProperty(event, name, { get: () => 86 });
    }
    window.dispatchEvent(event);
  }
}

function showInLiveRegion(text) {
  // A paragraph a piece: a screen reader pauses between them as between sentences.
  liveRegion.replaceChildren(...text.split("\n").map((piece) => {
    const paragraph = document.createElement("p");
    paragraph.textContent = piece;
    return paragraph;
  }));
}

function speak(text, language) {
  const speech = browserSpeech();
  if (speech === null) {
    if (!saidNoVoice) {
      saidNoVoice = true;
      showLine(say("このブラウザーは読み上げができません。画面読み上げソフトには行が届きます。"));
    }
    return;
  }
  speech.cancel();
  const utterance = new SpeechSynthesisUtterance(text);
  utterance.lang = language;
  speech.speak(utterance);
}

// The game hands over each line it says, spoken or only shown, and tells the page when
// narration is switched, by the V key or as it starts.
export function narrationForGame() {
  const speech = browserSpeech();
  return {
    hoshimiSay: (text, language, spoken) => {
      showInLiveRegion(text);
      if (spoken) {
        speak(text, language);
      }
    },
    // Left out where the browser cannot speak: the game then times a line by its length.
    ...(speech === null ? {} : { hoshimiSpeaking: () => speech.speaking || speech.pending }),
    hoshimiNarrationTurned: (on) => {
      if (narrationSwitch.checked !== on) {
        narrationSwitch.checked = on;
        storeNarration(on);
        if (!on) {
          browserSpeech()?.cancel();
        }
      }
    },
  };
}

// 1 on, 0 off, -1 as the game would have it: what the game is told before it starts.
export function startingNarration() {
  const choice = askedNarration() || storedNarration();
  return choice === "on" ? 1 : choice === "off" ? 0 : -1;
}

export function offerNarration() {
  narrationSwitch.checked = startingNarration() === 1;
  narrationSwitch.addEventListener("change", () => {
    storeNarration(narrationSwitch.checked);
    // Once the game runs, the switch presses its key; before, the game reads the switch
    // as it starts.
    if (isPlaying()) {
      pressNarrationKey();
    }
  });
}
