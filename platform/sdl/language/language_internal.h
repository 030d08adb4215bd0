// The language shown, for the concerns that show it: chosen as the window opens from the
// player's choice, the remembered language and the system's. Texts and paths come in as
// the game's CP932.
#pragma once

#include <string>

// `chosen` is the player's choice for this run (SetLanguage), as the layer starts; empty
// where there is none. `remembered` is what the settings file held.
void ChooseShownLanguage(const std::string& chosen, const std::string& remembered);
// What the settings file keeps: the language chosen now, or else the one it held.
std::string LanguageToRemember();
// True when the player chose a language other than the remembered one.
bool LanguageNewlyChosen();
// The text as the player reads it, UTF-8: its translation, or the text itself.
std::string ShownText(const char* text);
// The translation alone, UTF-8; null where the text is shown as it is.
const char* ShownTranslation(const char* text);
// The language shown, as the catalogs name it ("ja", "en").
const std::string& ShownLanguage();
// The text as narration says it, UTF-8: its words to be said, its translation, or itself.
std::string SaidText(const char* text);
// The picture's own copy in the language shown where something has its name, else the
// path; UTF-8. The name is not opened here: its load does that, through the checks.
std::string ShownPicturePath(const char* path);
