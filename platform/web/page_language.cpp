// What the page asks of the game about languages before it starts it: which one the game is
// shown in, chosen by the rule the desktop follows, and then to show it. The page shows its
// own lines in the same language.
#include <emscripten.h>

#include <string>
#include <vector>

#include "platform/language.h"
#include "platform/language/catalogs.h"
#include "platform/language/language_choice.h"

extern "C" {

// The language ChooseLanguage picks, as on the desktop: ?lang= stands for --language, the
// page's stored choice for the settings' and the browser's languages ("ja-JP en",
// most wanted first) for the system's locales. Null counts as empty.
EMSCRIPTEN_KEEPALIVE const char* hoshimi_pick_language(const char* asked, const char* stored,
                                                       const char* browserLanguages) {
    static std::string picked;
    // Split at each space; ChooseLanguage skips the empty ones.
    std::vector<std::string> preferred(1);
    for (const char* letter = browserLanguages; letter != nullptr && *letter != '\0'; ++letter) {
        if (*letter == ' ') {
            preferred.emplace_back();
        } else {
            preferred.back() += *letter;
        }
    }
    picked =
        ChooseLanguage(asked != nullptr ? asked : "", stored != nullptr ? stored : "", preferred);
    return picked.c_str();
}

// 0, or -1 for a language the game does not have.
EMSCRIPTEN_KEEPALIVE int hoshimi_choose_language(const char* language) {
    return SetLanguage(language);
}
}
