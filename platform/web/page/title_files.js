// The title's pictures of the player's language. The title's own (title-<language>) is
// fetched beside the game from the page's first moment, for the language the page guesses;
// the game, once it has chosen, starts with it written into its file system. Where it chose
// another language, or no pack has the guessed one (a language whose pictures are the
// originals'), that one is fetched then. The instruction pages' pictures, with the title's
// music (pages-<language>), follow once the game runs; the game waits for them only if a
// page is turned before they are here.
import { fetchPack, writePack } from "./data_packs.js";
import { decodePicturesOf } from "./decoded_pictures.js";
import { noteDownloadProgress } from "./download_and_errors.js";

// The language the game was written in, whose pictures every other language falls back on.
const kOriginalLanguage = "ja";
const fetched = new Map();

// A pack is written into the game's file system with its pictures decoded already.
async function withPicturesDecoded(pack) {
  await decodePicturesOf(pack);
  return pack;
}

function languagePack(kind, language, options) {
  const name = `${kind}-${language}`;
  if (!fetched.has(name)) {
    fetched.set(name, fetchPack(name, options).then(withPicturesDecoded).catch((error) => {
      if (language !== kOriginalLanguage && /HTTP 404/.test(error.message)) {
        return languagePack(kind, kOriginalLanguage, options);
      }
      throw error;
    }));
  }
  return fetched.get(name);
}

const titlePack = (language) => languagePack("title", language, { onProgress: noteDownloadProgress });

export function startFetchingTitle(language) {
  // Its failure is told once the game asks for it.
  titlePack(language).catch(() => {});
}

export async function writeTitleFiles(game, language) {
  writePack(game, await titlePack(language));
}

// The instruction pages' pictures and the title's music, written once they have all come; `options` are
// fetchPack's. The game reads Module.hoshimiTitlePagesPercent, 100 once they are written.
export async function fetchTitlePages(game, language, options) {
  writePack(game, await languagePack("pages", language, options));
  game.hoshimiTitlePagesPercent = 100;
}
