// The system's languages are SDL's to read here.
#include "platform/system/system_locales.h"

std::optional<std::vector<std::string>> ReadSystemLocales() {
    return std::nullopt;
}
