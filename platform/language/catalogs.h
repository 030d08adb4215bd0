// The languages the game can be shown in, and the translation of a text into one of them.
// Japanese, the language the game is written in, needs no catalog; every other language
// is one catalog in po/, built in.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kOriginalLanguage = "ja";
// Where the system's languages name none we have.
inline constexpr const char* kFallbackLanguage = "en";
// The context of the words painted into the title pictures.
inline constexpr const char* kTitlePagesContext = "title pages";
// The context of the words only ever said aloud, by narration.
inline constexpr const char* kNarrationContext = "narration";

// Japanese and every built-in catalog's language, sorted: "en", "ja".
std::vector<std::string> ShownLanguages();
bool IsShownLanguage(const std::string& language);

// The translation of a whole text into the language, UTF-8; null where the language is
// Japanese or its catalog does not hold the text, and the text is then shown as it is.
const char* TranslatedText(const std::string& language, const char* text, const char* context = "");
// The translation of a text narration says: its words to be said where it has some, else
// as the screen draws it, else as a title picture shows it. Null as TranslatedText.
const char* SpokenTranslation(const std::string& language, const char* text);

// Where a picture with words is kept in a language other than Japanese: the same name
// under locale/<language>/ in the data folder, so "./Graph/Title/x.png" becomes
// "./locale/en/Graph/Title/x.png". A language without its own copy shows the Japanese one.
std::string LanguagePicturePath(const std::string& language, const char* path);
