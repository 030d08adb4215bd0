// The languages a POSIX system's programs are shown in, read from the environment as
// gettext reads it, so that the game opens in the language the rest of the desktop speaks.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A variable's value, null when it is not set; std::getenv in the game.
using EnvironmentVariable = std::function<const char*(const char* name)>;

// The locales most wanted first. The locale is the first non-empty of LC_ALL, LC_MESSAGES
// and LANG; where it is C or POSIX (C.UTF-8 too), or none is set, nothing is wanted and
// LANGUAGE is ignored, as gettext shows such programs untranslated. Otherwise the
// colon-separated LANGUAGE list comes first ("ja:en_US"), its empty entries skipped, and
// the locale after it.
std::vector<std::string> LocalesFromEnvironment(const EnvironmentVariable& variable);
