// The night's files, fetched while the title shows. The game asks
// Module.hoshimiNightFilesPercent before the night, and waits under a line of its own until
// it is 100. A stall gets a line under the picture and a way to start again, as the first
// download's does; a failure stops the game with its line.
import { fetchPack, writePack } from "./data_packs.js";
import { fail } from "./download_and_errors.js";
import { say } from "./language.js";
import { hideStallLine, showStallLine } from "./panel.js";

export async function fetchNightFiles(game) {
  try {
    const pack = await fetchPack("night", {
      // 100 only once every file is written.
      onProgress: (received, size) => {
        game.hoshimiNightFilesPercent = Math.min(99, Math.floor((100 * received) / size));
      },
      onStall: (stalled) => stalled
        ? showStallLine(say("ダウンロードが止まっています。遅い回線なら、まだ届くかもしれません。"), say("もう一度"))
        : hideStallLine(),
    });
    writePack(game, pack);
    game.hoshimiNightFilesPercent = 100;
  } catch (error) {
    fail(String(error.message || error));
  }
}
