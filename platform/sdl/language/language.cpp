// The language a run is shown in: chosen once as the platform starts, then applied to
// every text drawn or measured and to the pictures that carry words.
#include "platform/language.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/language/catalogs.h"
#include "platform/language/language_choice.h"
#include "platform/sdl/language/language_internal.h"
#include "platform/sdl/start_settings_internal.h"
#include "platform/system/asset_files.h"
#include "platform/system/system_locales.h"
#include "platform/system/text_encoding.h"

namespace {

// As the layer started: the player's choice for this run, and the one the settings held.
std::string chosenLanguage;
std::string rememberedLanguage;
std::string shownLanguage = kOriginalLanguage;

// The environment in gettext's order on POSIX systems; SDL's answer elsewhere: the user's
// interface languages on Windows, navigator.languages in a browser.
std::vector<std::string> SystemLanguages() {
    if (std::optional<std::vector<std::string>> own = ReadSystemLocales()) {
        return *own;
    }
    std::vector<std::string> languages;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) {
        return languages;
    }
    for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale) {
        languages.push_back(locale->country != nullptr
                                ? std::string(locale->language) + "_" + locale->country
                                : std::string(locale->language));
    }
    SDL_free(locales);
    return languages;
}

}  // namespace

int SetLanguage(const char* language) {
    if (language == nullptr || !IsShownLanguage(language)) {
        return -1;
    }
    ChooseStartingLanguage(language);
    return 0;
}

void ChooseShownLanguage(const std::string& chosen, const std::string& remembered) {
    chosenLanguage = chosen;
    rememberedLanguage = remembered;
    shownLanguage = ChooseLanguage(chosenLanguage, rememberedLanguage, SystemLanguages());
}

std::string LanguageToRemember() {
    return chosenLanguage.empty() ? rememberedLanguage : chosenLanguage;
}

bool LanguageNewlyChosen() {
    return !chosenLanguage.empty() && chosenLanguage != rememberedLanguage;
}

std::string ShownText(const char* text) {
    const char* translated = TranslatedText(shownLanguage, text);
    return translated != nullptr ? std::string(translated) : Cp932ToUtf8(text);
}

const char* ShownTranslation(const char* text) {
    return TranslatedText(shownLanguage, text);
}

const std::string& ShownLanguage() {
    return shownLanguage;
}

std::string SaidText(const char* text) {
    const char* translated = SpokenTranslation(shownLanguage, text);
    return translated != nullptr ? std::string(translated) : Cp932ToUtf8(text);
}

std::string ShownPicturePath(const char* path) {
    if (shownLanguage != kOriginalLanguage && path != nullptr) {
        const std::string own = Cp932ToUtf8(LanguagePicturePath(shownLanguage, path).c_str());
        if (AssetNameExists(own)) {
            return own;
        }
    }
    return Cp932ToUtf8(path);
}
