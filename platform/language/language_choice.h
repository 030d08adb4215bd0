// Which language a run is shown in, first match wins: the player's choice on the command
// line, the language an earlier choice left in the settings, then the system's preferred
// languages in their order. Free of SDL, so the ports and the tests share it.
#pragma once

#include <string>
#include <vector>

// The language a locale names, as a catalog is named: "pt-BR", "en_US", "ja_JP.UTF-8" and
// "EN" name "pt", "en", "ja" and "en". Empty for an empty locale.
std::string LanguageOfLocale(const std::string& locale);

// `preferred` holds the system's locales, most wanted first, as the system gives them ("ja",
// "en_US", "pt-BR"); empty choices are skipped, and a choice or remembered language we do
// not have counts as none. With nothing usable the game is shown in English.
std::string ChooseLanguage(const std::string& chosen, const std::string& remembered,
                           const std::vector<std::string>& preferred);
