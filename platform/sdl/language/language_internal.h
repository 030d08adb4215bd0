// The language shown, for the concerns that show it: chosen as the window opens from
// SetLanguage, the remembered language and the system's. Texts and paths come in as the
// game's CP932.
#pragma once

#include <string>

void ChooseShownLanguage(const std::string& remembered);
// What the settings file keeps: the language chosen now, or else the one it held.
std::string LanguageToRemember();
// True when SetLanguage chose a language other than the remembered one.
bool LanguageNewlyChosen();
// The text as the player reads it, UTF-8: its translation, or the text itself.
std::string ShownText(const char* text);
// The translation alone, UTF-8; null where the text is shown as it is.
const char* ShownTranslation(const char* text);
// The picture's own copy in the language shown where something has its name, else the
// path; UTF-8. The name is not opened here: its load does that, through the checks.
std::string ShownPicturePath(const char* path);
