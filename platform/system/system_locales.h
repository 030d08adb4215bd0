// The languages the player's other programs are shown in, where this system has a rule of
// its own for them that SDL does not follow.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The system's locales, most wanted first ("ja", "en_US"); empty where it wants none of
// them (the C locale). nullopt where SDL_GetPreferredLocales already answers as the
// system does: the display languages on Windows, navigator.languages in a browser.
std::optional<std::vector<std::string>> ReadSystemLocales();
