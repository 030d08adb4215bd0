#include "platform/remembered_window.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace {

std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool ReadWholeNumber(const std::string& text, int& value) {
    if (text.empty()) {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || number < INT_MIN || number > INT_MAX) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

bool ReadYesOrNo(const std::string& text, bool& value) {
    if (text == "yes" || text == "no") {
        value = text == "yes";
        return true;
    }
    return false;
}

// Two or three small letters, as the catalogs are named; whether the game has that
// language is for the choice to say, so a catalog taken away later is no damage.
bool ReadLanguage(const std::string& text, std::string& language) {
    if (text.size() < 2 || text.size() > 3) {
        return false;
    }
    for (char letter : text) {
        if (letter < 'a' || letter > 'z') {
            return false;
        }
    }
    language = text;
    return true;
}

}  // namespace

bool ParseRememberedWindow(const std::string& text, RememberedWindow& window, std::string& reason) {
    RememberedWindow read;
    bool widthSeen = false;
    bool heightSeen = false;
    bool fullscreenSeen = false;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        line = Trimmed(line);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::string key = Trimmed(line.substr(0, equals));
        const std::string value =
            equals == std::string::npos ? "" : Trimmed(line.substr(equals + 1));
        bool understood = false;
        if (equals != std::string::npos && key == "width") {
            understood = ReadWholeNumber(value, read.width);
            widthSeen = true;
        } else if (equals != std::string::npos && key == "height") {
            understood = ReadWholeNumber(value, read.height);
            heightSeen = true;
        } else if (equals != std::string::npos && key == "fullscreen") {
            understood = ReadYesOrNo(value, read.fullscreen);
            fullscreenSeen = true;
        } else if (equals != std::string::npos && key == "language") {
            understood = ReadLanguage(value, read.language);
        }
        if (!understood) {
            reason = "line " + std::to_string(lineNumber) + " is not understood";
            return false;
        }
    }
    if (!widthSeen || !heightSeen || !fullscreenSeen) {
        reason = "it lacks the width, the height or the full-screen line";
        return false;
    }
    window = read;
    return true;
}

std::string FormatRememberedWindow(const RememberedWindow& window) {
    return "# The hoshimi window as it was left. Delete this file to start afresh.\n"
           "width=" +
           std::to_string(window.width) + "\nheight=" + std::to_string(window.height) +
           "\nfullscreen=" + (window.fullscreen ? "yes" : "no") + "\n" +
           (window.language.empty() ? "" : "language=" + window.language + "\n");
}

bool KeepWindowSizeSensible(RememberedWindow& window, int smallestWidth, int smallestHeight,
                            int largestWidth, int largestHeight) {
    const int width = std::max(smallestWidth, std::min(window.width, largestWidth));
    const int height = std::max(smallestHeight, std::min(window.height, largestHeight));
    const bool changed = width != window.width || height != window.height;
    window.width = width;
    window.height = height;
    return changed;
}
