#include "platform/language/language_choice.h"

#include <cctype>

#include "platform/language/catalogs.h"

namespace {

// "pt-BR" and "en_US" name the languages "pt" and "en".
std::string LanguagePart(const std::string& locale) {
    std::string language;
    for (char letter : locale) {
        if (letter == '-' || letter == '_' || letter == '.' || letter == '@') {
            break;
        }
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return language;
}

}  // namespace

std::string ChooseLanguage(const std::string& chosen, const std::string& remembered,
                           const std::vector<std::string>& preferred) {
    for (const std::string& candidate : {chosen, remembered}) {
        if (!candidate.empty() && IsShownLanguage(candidate)) {
            return candidate;
        }
    }
    for (const std::string& locale : preferred) {
        const std::string language = LanguagePart(locale);
        if (!language.empty() && IsShownLanguage(language)) {
            return language;
        }
    }
    return IsShownLanguage(kFallbackLanguage) ? kFallbackLanguage : kOriginalLanguage;
}
