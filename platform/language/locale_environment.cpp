/*
 * Turns the locale variables into an ordered list of wanted locales. One locale is settled first,
 * and it decides whether LANGUAGE is read at all; the entries are passed on uncut and may repeat.
 */
#include "platform/language/locale_environment.h"

namespace {

std::string ValueOf(const EnvironmentVariable& variable, const char* name) {
    // An unset variable and one set to nothing both read as empty.
    const char* value = variable(name);
    return value != nullptr ? value : "";
}

// glibc has kept programs untranslated under C.UTF-8 as under C since 2.35.
bool IsCLocale(const std::string& locale) {
    return locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
}

}  // namespace

std::vector<std::string> LocalesFromEnvironment(const EnvironmentVariable& variable) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = ValueOf(variable, name);
        if (!locale.empty()) {
            break;
        }
    }
    std::vector<std::string> locales;
    if (locale.empty() || IsCLocale(locale)) {
        return locales;
    }
    const std::string list = ValueOf(variable, "LANGUAGE");
    std::size_t from = 0;
    while (from < list.size()) {
        std::size_t colon = list.find(':', from);
        if (colon == std::string::npos) {
            colon = list.size();
        }
        // In "ja::en" the second colon sits right at from, so that empty entry adds nothing.
        if (colon > from) {
            locales.push_back(list.substr(from, colon - from));
        }
        from = colon + 1;
    }
    locales.push_back(locale);
    return locales;
}
