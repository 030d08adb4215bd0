/*
 * Checks how the words of a command line become an action, a starting mode, a language and a
 * narration setting. A table of cases feeds one parameterised test, which puts the program's name
 * in front of a case's words, reads them and compares the fields of the result. Two plain tests
 * look at text meant for the user: the refusal when a language is missing, and the usage text.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The two defaults are what the reader should report when no word sets a language or narration, so
// rows about other options leave them out.
struct CommandLineCase {
    const char* name;
    std::vector<const char*> words;
    CommandLineAction action;
    StartingMode startingMode;
    // The word the result should name, or "" for none. For a bad language it is the value, "xx"
    // after "--language xx", but with no value to name it is the option itself.
    const char* unknownWord;
    const char* language = "";
    // 1 for on, 0 for off, and -1 when neither narration option was given.
    int narration = -1;
};

// Found by googletest when it prints a parameter, so a failure shows the case's name and not the
// raw bytes of the struct.
void PrintTo(const CommandLineCase& c, std::ostream* out) {
    *out << c.name;
}

using Action = CommandLineAction;
using Mode = StartingMode;

// Among repeated options the last one wins, but among bad words the first is named. Help wins over
// a refusal, yet the bad word is still reported. Options around a bad word still count:
// "--fullscreen -x y" is refused with the fullscreen mode set. A language loses its capitals and
// region, so "ja_JP.UTF-8" reads as "ja", while a rejected "de_DE" is named whole.
const CommandLineCase kCases[] = {
    {"nothing", {}, Action::kPlay, Mode::kAsLastTime, ""},
    {"fullscreen", {"--fullscreen"}, Action::kPlay, Mode::kFullscreen, ""},
    {"windowed", {"--windowed"}, Action::kPlay, Mode::kWindowed, ""},
    {"last_mode_counts", {"--windowed", "--fullscreen"}, Action::kPlay, Mode::kFullscreen, ""},
    {"help", {"--help"}, Action::kShowHelp, Mode::kAsLastTime, ""},
    {"short_help", {"-h"}, Action::kShowHelp, Mode::kAsLastTime, ""},
    {"version", {"--version"}, Action::kShowVersion, Mode::kAsLastTime, ""},
    {"help_over_version", {"--version", "--help"}, Action::kShowHelp, Mode::kAsLastTime, ""},
    {"help_over_unknown", {"--bogus", "--help"}, Action::kShowHelp, Mode::kAsLastTime, "--bogus"},
    {"unknown", {"--bogus"}, Action::kRefuse, Mode::kAsLastTime, "--bogus"},
    {"first_unknown_named", {"--fullscreen", "-x", "y"}, Action::kRefuse, Mode::kFullscreen, "-x"},
    {"single_dash_long", {"-fullscreen"}, Action::kRefuse, Mode::kAsLastTime, "-fullscreen"},
    {"plain_word", {"night"}, Action::kRefuse, Mode::kAsLastTime, "night"},
    {"empty_word", {""}, Action::kRefuse, Mode::kAsLastTime, ""},
    {"option_with_value", {"--fullscreen=1"}, Action::kRefuse, Mode::kAsLastTime, "--fullscreen=1"},
    {"language", {"--language", "en"}, Action::kPlay, Mode::kAsLastTime, "", "en"},
    {"language_joined", {"--language=ja"}, Action::kPlay, Mode::kAsLastTime, "", "ja"},
    {"last_language_counts",
     {"--language=ja", "--windowed", "--language", "en"},
     Action::kPlay,
     Mode::kWindowed,
     "",
     "en"},
    {"language_unknown", {"--language", "xx"}, Action::kRefuse, Mode::kAsLastTime, "xx"},
    {"language_capitals", {"--language", "EN"}, Action::kPlay, Mode::kAsLastTime, "", "en"},
    {"language_region", {"--language=en_US"}, Action::kPlay, Mode::kAsLastTime, "", "en"},
    {"language_region_dash", {"--language", "en-US"}, Action::kPlay, Mode::kAsLastTime, "", "en"},
    {"language_locale", {"--language", "ja_JP.UTF-8"}, Action::kPlay, Mode::kAsLastTime, "", "ja"},
    {"language_unknown_region",
     {"--language", "de_DE"},
     Action::kRefuse,
     Mode::kAsLastTime,
     "de_DE"},
    {"language_empty", {"--language="}, Action::kRefuse, Mode::kAsLastTime, "--language="},
    {"language_missing", {"--language"}, Action::kRefuse, Mode::kAsLastTime, "--language"},
    {"language_followed_by_an_option",
     {"--language", "--fullscreen"},
     Action::kRefuse,
     Mode::kFullscreen,
     "--language"},
    {"language_followed_by_help",
     {"--language", "--help"},
     Action::kShowHelp,
     Mode::kAsLastTime,
     "--language"},
    {"language_prefix_is_no_option",
     {"--languages=en"},
     Action::kRefuse,
     Mode::kAsLastTime,
     "--languages=en"},
    {"help_over_bad_language",
     {"--language", "xx", "--help"},
     Action::kShowHelp,
     Mode::kAsLastTime,
     "xx"},
    {"narration", {"--narration"}, Action::kPlay, Mode::kAsLastTime, "", "", 1},
    {"no_narration", {"--no-narration"}, Action::kPlay, Mode::kAsLastTime, "", "", 0},
    {"last_narration_counts",
     {"--no-narration", "--fullscreen", "--narration"},
     Action::kPlay,
     Mode::kFullscreen,
     "",
     "",
     1},
    {"narration_with_value",
     {"--narration=on"},
     Action::kRefuse,
     Mode::kAsLastTime,
     "--narration=on"},
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ReadsTheWords) {
    const CommandLineCase& c = GetParam();
    // The first word is the program's own name, as in main, and must not be taken for an option.
    std::vector<const char*> argv{"hoshimi"};
    argv.insert(argv.end(), c.words.begin(), c.words.end());
    const CommandLine read = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(read.action, c.action);
    EXPECT_EQ(read.startingMode, c.startingMode);
    EXPECT_EQ(read.unknownWord, c.unknownWord);
    EXPECT_EQ(read.language, c.language);
    EXPECT_EQ(read.narration, c.narration);
    // A refusal text is expected whenever a word is named or the action is to refuse. Both halves
    // are needed: the empty word is refused with nothing to name, and "--bogus --help" shows help
    // but still carries a refusal.
    EXPECT_EQ(read.refusal.empty(),
              std::string(c.unknownWord).empty() && c.action != Action::kRefuse);
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Words, CommandLineTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A language not given says which ones there are, however it went missing.
TEST(CommandLineTest, ALanguageNotGivenIsRefusedNamingTheLanguages) {
    // The value can be absent, empty after the equals sign, or displaced by another option; all
    // three must give the same text.
    const std::vector<std::vector<const char*>> missing = {
        {"hoshimi", "--language"}, {"hoshimi", "--language="}, {"hoshimi", "--language", "-x"}};
    for (const auto& argv : missing) {
        const CommandLine read = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(read.action, Action::kRefuse) << argv.back();
        EXPECT_EQ(read.refusal, "--language needs a language: en or ja") << argv.back();
    }
}

TEST(CommandLineUsageTest, NamesEveryOption) {
    const std::string usage = UsageText();
    for (const char* option : {"--fullscreen", "--windowed", "--language en|ja", "--narration",
                               "--no-narration", "--help", "--version"}) {
        // Only presence is checked. "--no-narration" does not contain "--narration", so each of
        // the two must appear by itself.
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
