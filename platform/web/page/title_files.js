// The title's pictures of the player's language, fetched beside the game from the page's
// first moment, for the language the page guesses; the game, once it has chosen, starts
// with them written into its file system. Where it chose another language, or no pack has
// the guessed one (a language whose pictures are the originals'), that one is fetched then.
import { fetchPack, writePack } from "./data_packs.js";
import { noteDownloadProgress } from "./download_and_errors.js";

// The language the game was written in, whose pictures every other language falls back on.
const kOriginalLanguage = "ja";
const fetched = new Map();

function titlePack(language) {
  if (!fetched.has(language)) {
    const options = { onProgress: noteDownloadProgress };
    fetched.set(language, fetchPack(`title-${language}`, options).catch((error) => {
      if (language !== kOriginalLanguage && /HTTP 404/.test(error.message)) {
        return titlePack(kOriginalLanguage);
      }
      throw error;
    }));
  }
  return fetched.get(language);
}

export function startFetchingTitle(language) {
  // Its failure is told once the game asks for it.
  titlePack(language).catch(() => {});
}

export async function writeTitleFiles(game, language) {
  writePack(game, await titlePack(language));
}
