/*
 * Picks a language by testing candidates in order against the catalogs' exact names. Only the
 * system's locales are first cut down to a lower-case language, so a chosen "EN" does not match
 * "en".
 */
#include "platform/language/language_choice.h"

#include <cctype>

#include "platform/language/catalogs.h"

std::string LanguageOfLocale(const std::string& locale) {
    std::string language;
    for (char letter : locale) {
        if (letter == '-' || letter == '_' || letter == '.' || letter == '@') {
            break;
        }
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold.
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return language;
}

std::string ChooseLanguage(const std::string& chosen, const std::string& remembered,
                           const std::vector<std::string>& preferred) {
    for (const std::string& candidate : {chosen, remembered}) {
        if (!candidate.empty() && IsShownLanguage(candidate)) {
            return candidate;
        }
    }
    for (const std::string& locale : preferred) {
        const std::string language = LanguageOfLocale(locale);
        if (!language.empty() && IsShownLanguage(language)) {
            return language;
        }
    }
    // A build without an English catalog falls back to Japanese, which needs none.
    return IsShownLanguage(kFallbackLanguage) ? kFallbackLanguage : kOriginalLanguage;
}
