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

// Japanese and every built-in catalog's language, sorted: "en", "ja".
std::vector<std::string> ShownLanguages();
bool IsShownLanguage(const std::string& language);

// The translation of a whole text into the language, UTF-8; null where the language is
// Japanese or its catalog does not hold the text, and the text is then shown as it is.
const char* TranslatedText(const std::string& language, const char* text, const char* context = "");

// Where a picture with words is kept in a language other than Japanese: the same name
// under locale/<language>/ in the data folder, so "./Graph/Title/x.png" becomes
// "./locale/en/Graph/Title/x.png". A language without its own copy shows the Japanese one.
std::string LanguagePicturePath(const std::string& language, const char* path);
