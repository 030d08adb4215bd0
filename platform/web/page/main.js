// The page's entry: each of its concerns set up in turn, then the game loaded. The build
// names the game's script in the page's template "game-script"; it is loaded from here, as
// its Module must exist before it runs.
import { catchFailures, watchDownload } from "./download_and_errors.js";
import { offerFullScreen } from "./full_screen.js";
import { loadGame } from "./game.js";
import { offerLanguages, pageLanguage } from "./language.js";
import { giveKeysToGame } from "./keys_to_game.js";
import { fitPageToScreen } from "./layout.js";
import { offerNarration } from "./narration.js";
import { offerAgain } from "./panel.js";
import { posterPainted } from "./poster.js";
import { unlockSoundOnGesture } from "./sound.js";
import { startFetchingTitle } from "./title_files.js";
import { pressKeysByTouch } from "./touch_pad.js";

const built = document.getElementById("game-script").content.querySelector("script");
const gameScript = new URL(built.getAttribute("src"), location.href).href;

offerLanguages();
offerNarration();
catchFailures(gameScript);
unlockSoundOnGesture();
fitPageToScreen();
pressKeysByTouch();
giveKeysToGame();
offerFullScreen();
offerAgain();
// The footer shows from here, in the page's language and with its switches set.
document.documentElement.classList.add("footer-set");
// The game's downloads start once the poster is on the screen: on a slow link they would
// share it with the poster, which would then come late. A poster that cannot show, or
// takes long, holds them no longer than this.
const kPosterWaitMs = 1000;
await Promise.race([posterPainted().catch(() => {}),
  new Promise((resolve) => setTimeout(resolve, kPosterWaitMs))]);
startFetchingTitle(pageLanguage());
watchDownload();
loadGame(gameScript);
