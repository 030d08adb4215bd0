/*
 * Turns the launcher's words into one CommandLine and builds the help text. A single pass over the
 * words collects settings straight into the result, while help, version and the first refusal are
 * only noted. What to do is settled after the last word, so a mistake early on cannot hide a later
 * request for help. The language names in messages and usage come from ShownLanguages, which keeps
 * both in step with the languages the game has.
 */
#include "shell/command_line.h"

#include <cstring>

#include "platform/language/catalogs.h"
#include "platform/language/language_choice.h"

namespace {

constexpr const char* kLanguageOption = "--language";

// "en or ja", "en, fr or ja": every language the game has, for the messages.
std::string LanguageChoices() {
    const auto languages = ShownLanguages();
    std::string choices;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (i > 0) {
            // The last name gets " or ", those between get a comma: with three names, i = 1 adds
            // ", " and i = 2 adds " or ".
            choices += i + 1 == languages.size() ? " or " : ", ";
        }
        choices += languages[i];
    }
    return choices;
}

// The same languages joined with bars for the usage line, as in "en|ja".
std::string LanguageList() {
    std::string list;
    for (const std::string& language : ShownLanguages()) {
        list += (list.empty() ? "" : "|") + language;
    }
    return list;
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
    CommandLine commandLine;
    bool help = false;
    bool version = false;
    bool refused = false;
    // Only the first refusal is kept, so the message names the first bad word; reading still goes
    // on to the end.
    auto refuse = [&](const std::string& word, const std::string& why) {
        if (!refused) {
            refused = true;
            commandLine.unknownWord = word;
            commandLine.refusal = why;
        }
    };
    // The option is 10 characters long, so word[10] decides: the end means a bare --language, '='
    // means a value follows, and anything else, as in "--languages", falls through to the unknown
    // options.
    const std::size_t optionLength = std::strlen(kLanguageOption);
    for (int index = 1; index < argc; ++index) {
        const char* word = argv[index];
        if (std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0) {
            help = true;
        } else if (std::strcmp(word, "--version") == 0) {
            version = true;
        } else if (std::strcmp(word, "--fullscreen") == 0) {
            commandLine.startingMode = StartingMode::kFullscreen;
        } else if (std::strcmp(word, "--windowed") == 0) {
            commandLine.startingMode = StartingMode::kWindowed;
        } else if (std::strcmp(word, "--narration") == 0) {
            commandLine.narration = 1;
        } else if (std::strcmp(word, "--no-narration") == 0) {
            commandLine.narration = 0;
        } else if (std::strncmp(word, kLanguageOption, optionLength) == 0 &&
                   (word[optionLength] == '\0' || word[optionLength] == '=')) {
            // A word after a bare --language that looks like an option is one: it is read
            // as such, so "--language --help" still helps.
            std::string spelled;
            if (word[optionLength] == '=') {
                // Skips the '=' as well: "--language=ja" gives "ja", and "--language=" gives an
                // empty string, refused below.
                spelled = word + optionLength + 1;
            } else if (index + 1 < argc && argv[index + 1][0] != '-') {
                // Moving index on consumes the value, which would otherwise be read as an unknown
                // option in the next round.
                spelled = argv[++index];
            }
            // People type the language as their system spells it: "EN", "en_US", "ja_JP.UTF-8".
            const std::string language = LanguageOfLocale(spelled);
            // Tests the player's own spelling, empty when the option came last, was followed by an
            // option or had nothing after its '='.
            if (spelled.empty()) {
                refuse(word,
                       std::string(kLanguageOption) + " needs a language: " + LanguageChoices());
            } else if (!IsShownLanguage(language)) {
                refuse(spelled, "unknown language '" + spelled + "': choose " + LanguageChoices());
            } else {
                // Stores the form LanguageOfLocale returned, not the spelling typed, since that is
                // the form IsShownLanguage accepted.
                commandLine.language = language;
            }
        } else {
            refuse(word, "unknown option '" + std::string(word) + "'");
        }
    }
    // The order gives the precedence: help, then version, then refusal. With none of them the
    // action stays kPlay. Settings read along the way remain filled in whichever action wins.
    if (help) {
        commandLine.action = CommandLineAction::kShowHelp;
    } else if (version) {
        commandLine.action = CommandLineAction::kShowVersion;
    } else if (refused) {
        commandLine.action = CommandLineAction::kRefuse;
    }
    return commandLine;
}

std::string UsageText() {
    return "Usage: hoshimi [--fullscreen | --windowed] [--language " + LanguageList() +
           "]\n"
           "               [--narration | --no-narration]\n"
           "       hoshimi --help | --version\n"
           "\n"
           "A night under the stars, two minutes before sunrise.\n"
           "\n"
           "  --fullscreen     start full screen this time\n"
           "  --windowed       start in a window this time\n"
           "  --language LANG  show the game in LANG (" +
           LanguageChoices() +
           ") from now on\n"
           "  --narration      say everything aloud, for playing without seeing the\n"
           "                   screen, from now on (V switches it at any time)\n"
           "  --no-narration   say nothing aloud from now on, even for a screen reader\n"
           "  --help           print this help and exit\n"
           "  --version        print the version and exit\n"
           "\n"
           "Without an option the window opens as it was left last time, in the language\n"
           "chosen last time, or else in the system's language; narration is as it was\n"
           "last switched, or else on while a screen reader runs.\n"
           "Keys: arrows walk and choose, Enter confirms, F11 or Alt+Enter switches\n"
           "full screen, V switches narration, Esc quits.\n";
}
