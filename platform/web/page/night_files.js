// The files that come while the title shows: first the instruction pages' pictures and the
// title's music, then the night's and the endings'. The game asks
// Module.hoshimiTitlePagesPercent before it turns the title's page and
// Module.hoshimiNightFilesPercent before the night, and waits under a line of its own until
// it is 100. A stall gets a line under the picture and a way to start again, as the first
// download's does; a failure stops the game with its line.
import { fetchPack, writePack } from "./data_packs.js";
import { fail } from "./download_and_errors.js";
import { say } from "./language.js";
import { hideStallLine, showStallLine } from "./panel.js";
import { fetchTitlePages } from "./title_files.js";

// What a pack fetched while the game runs reports: its share in `percentKey` of the game's
// Module, 99 at most until its files are written, and its stalls under the picture.
function whileGameRuns(game, percentKey) {
  return {
    onProgress: (received, size) => {
      game[percentKey] = Math.min(99, Math.floor((100 * received) / size));
    },
    onStall: (stalled) => stalled
      ? showStallLine(say("ダウンロードが止まっています。遅い回線なら、まだ届くかもしれません。"), say("もう一度"))
      : hideStallLine(),
  };
}

// One after the other, so that the pages, which a player may turn to first, have all the
// bandwidth.
export async function fetchFilesAfterTitle(game, language) {
  try {
    await fetchTitlePages(game, language, whileGameRuns(game, "hoshimiTitlePagesPercent"));
    const pack = await fetchPack("night", whileGameRuns(game, "hoshimiNightFilesPercent"));
    writePack(game, pack);
    game.hoshimiNightFilesPercent = 100;
  } catch (error) {
    fail(String(error.message || error));
  }
}
