// What the page asks of the game about languages before it starts it: which languages
// the game has, for the page's choice of language, and that choice, which the page makes
// from ?lang=, its stored choice or the browser's languages, as --language is made on the
// desktop.
#include <emscripten.h>

#include <string>

#include "platform/language.h"
#include "platform/language/catalogs.h"

extern "C" {

// "en ja": every language the game can be shown in.
EMSCRIPTEN_KEEPALIVE const char* hoshimi_shown_languages() {
    static std::string list;
    list.clear();
    for (const std::string& language : ShownLanguages()) {
        list += (list.empty() ? "" : " ") + language;
    }
    return list.c_str();
}

// 0, or -1 for a language the game does not have.
EMSCRIPTEN_KEEPALIVE int hoshimi_choose_language(const char* language) {
    return SetLanguage(language);
}
}
