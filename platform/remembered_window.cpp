#include "platform/remembered_window.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/language/catalogs.h"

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

bool ReadOnOrOff(const std::string& text, int& value) {
    if (text == "on" || text == "off") {
        value = text == "on" ? 1 : 0;
        return true;
    }
    return false;
}

// A language the game has, spelled as the game writes it: another spelling, or a catalog
// taken away since, leaves the line out.
bool ReadLanguage(const std::string& text, std::string& language) {
    if (!IsShownLanguage(text)) {
        return false;
    }
    language = text;
    return true;
}

// One kind of line of the file: its key, how its value is read into the window (false,
// the window untouched, when the value is not one it can hold), and the value written,
// empty for a line left out of the file.
struct SettingsLine {
    const char* key;
    bool (*read)(const std::string& value, RememberedWindow& window);
    std::string (*write)(const RememberedWindow& window);
};

const SettingsLine kSettingsLines[] = {
    {"width",
     [](const std::string& value, RememberedWindow& window) {
         return ReadWholeNumber(value, window.width);
     },
     [](const RememberedWindow& window) { return std::to_string(window.width); }},
    {"height",
     [](const std::string& value, RememberedWindow& window) {
         return ReadWholeNumber(value, window.height);
     },
     [](const RememberedWindow& window) { return std::to_string(window.height); }},
    {"fullscreen",
     [](const std::string& value, RememberedWindow& window) {
         return ReadYesOrNo(value, window.fullscreen);
     },
     [](const RememberedWindow& window) { return std::string(window.fullscreen ? "yes" : "no"); }},
    {"language",
     [](const std::string& value, RememberedWindow& window) {
         return ReadLanguage(value, window.language);
     },
     [](const RememberedWindow& window) { return window.language; }},
    // Left out until the player first switches narration, so that a screen reader can
    // still turn it on.
    {"narration",
     [](const std::string& value, RememberedWindow& window) {
         return ReadOnOrOff(value, window.narration);
     },
     [](const RememberedWindow& window) {
         return std::string(window.narration == -1 ? "" : window.narration == 1 ? "on" : "off");
     }},
};

// Reads one line that is neither blank nor a comment; false when it is not understood.
bool ReadLine(const std::string& line, RememberedWindow& window) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
        return false;
    }
    const std::string key = Trimmed(line.substr(0, equals));
    for (const SettingsLine& known : kSettingsLines) {
        if (key == known.key) {
            return known.read(Trimmed(line.substr(equals + 1)), window);
        }
    }
    return false;
}

// "line 4", "lines 2 and 5", "lines 2, 5, 6 and 3 more": short, however many there are.
std::string NameLines(const std::vector<int>& numbers) {
    constexpr std::size_t kNamed = 3;
    std::string named = numbers.size() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < numbers.size() && i < kNamed; ++i) {
        if (i > 0) {
            named += i + 1 == numbers.size() ? " and " : ", ";
        }
        named += std::to_string(numbers[i]);
    }
    if (numbers.size() > kNamed) {
        named += " and " + std::to_string(numbers.size() - kNamed) + " more";
    }
    return named;
}

}  // namespace

bool ParseRememberedWindow(const std::string& text, RememberedWindow& window, std::string& reason) {
    RememberedWindow read;
    std::vector<int> notUnderstood;
    bool anyRead = false;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        line = Trimmed(line);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (ReadLine(line, read)) {
            anyRead = true;
        } else {
            notUnderstood.push_back(lineNumber);
        }
    }
    window = read;
    if (!notUnderstood.empty()) {
        reason = NameLines(notUnderstood) + (notUnderstood.size() == 1 ? " is" : " are") +
                 " not understood";
        return false;
    }
    // The game always writes its lines: a file without any is not the one it wrote.
    if (!anyRead) {
        reason = "it holds no setting";
        return false;
    }
    return true;
}

std::string FormatRememberedWindow(const RememberedWindow& window) {
    std::string text = "# The hoshimi window as it was left. Delete this file to start afresh.\n";
    for (const SettingsLine& known : kSettingsLines) {
        const std::string value = known.write(window);
        if (!value.empty()) {
            text += std::string(known.key) + "=" + value + "\n";
        }
    }
    return text;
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
