// Nothing is remembered in a browser: the page's size is the browser window's, and full
// screen is the browser's to give.
#include "platform/system/settings_files.h"

std::string SettingsFolder() {
    return std::string();
}

SettingsFileRead ReadSettingsFile(const std::string&, std::string&, std::string&) {
    return SettingsFileRead::kMissing;
}

bool ReplaceSettingsFile(const std::string&, const std::string&, std::string& reason) {
    reason = "nothing is kept in a browser";
    return false;
}
