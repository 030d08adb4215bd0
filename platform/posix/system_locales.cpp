// The system's languages on POSIX systems: the environment in gettext's order, which SDL
// 2.26 does not keep (it reads LANG before LANGUAGE, and never LC_ALL or LC_MESSAGES).
#include "platform/system/system_locales.h"

#include <cstdlib>

#include "platform/language/locale_environment.h"

std::optional<std::vector<std::string>> ReadSystemLocales() {
    return LocalesFromEnvironment([](const char* name) { return std::getenv(name); });
}
