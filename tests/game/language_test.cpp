// The night in every language the game has: the same calls in the same frames as in
// Japanese, with the language's own words wherever the game draws a text.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "common/night_rules.h"
#include "game/affection_level.h"
#include "game/dialogue.h"
#include "platform/language/catalog_table.h"
#include "platform/language/catalogs.h"
#include "platform/platform.h"
#include "shell/game_main.h"
#include "tests/game/night_scripts.h"
#include "tests/game/recorded_calls.h"

namespace {

// Serves both as the key for the catalog lookup and as the format used when the lookup returns
// null, as it does for Japanese.
const char* const kCountdownFormat = "日の出まであと%d";
// The calls whose text may differ between languages. Measuring is among them because it records
// the string it measures.
const std::set<std::string> kTextCalls = {"DrawStringWithFont", "GetStringWidthWithFont",
                                          "DrawFormattedText"};

// Every frame of a whole run of the script, shown in the language.
std::vector<Frame> Play(const std::string& language, const KeyScript& script) {
    PlayWholeRun(language, script);
    return RecordingPlatform::Frames();
}

std::vector<std::string> OtherLanguages() {
    std::vector<std::string> languages;
    for (const std::string& language : ShownLanguages()) {
        if (language != kOriginalLanguage) {
            languages.push_back(language);
        }
    }
    return languages;
}

// The countdown as the language shows it with n seconds left.
std::string Countdown(const std::string& language, int secondsLeft) {
    // A translated format must keep exactly one %d, since a single int is passed to it.
    const char* format = TranslatedText(language, kCountdownFormat);
    // snprintf cuts what does not fit, so a countdown may take up to 63 bytes with its number
    // filled in.
    char text[64];
    std::snprintf(text, sizeof text, format != nullptr ? format : kCountdownFormat, secondsLeft);
    return text;
}

// Whether a formatted text is one of the language's countdowns, and which.
int CountdownSeconds(const std::string& language, const std::string& text) {
    // 6 is included because the countdown shows it for one frame before the last five seconds. 0
    // is free to mean that the text is no countdown.
    for (int seconds = 1; seconds <= 6; ++seconds) {
        if (text == Countdown(language, seconds)) {
            return seconds;
        }
    }
    return 0;
}

struct NightCase {
    const char* name;
    KeyScript (*script)();
    // The affection level after the run; it must not depend on the language.
    int levelLeft;
};

void PrintTo(const NightCase& c, std::ostream* out) {
    *out << c.name;
}

const NightCase kNights[] = {
    {"good_night", GoodNight, 6},
    {"bad_night", BadNight, 1},
};

class NightInEveryLanguage : public RecordedRun, public testing::WithParamInterface<NightCase> {};

TEST_P(NightInEveryLanguage, SameCallsAndFramesWithTheLanguagesOwnWords) {
    const NightCase& night = GetParam();
    const std::vector<Frame> japanese = Play(kOriginalLanguage, night.script());
    // Makes sure the run got as far as the night; otherwise the comparison would cover little but
    // the title.
    ASSERT_GT(japanese.size(), static_cast<std::size_t>(kNightBegins));
    for (const std::string& language : OtherLanguages()) {
        SCOPED_TRACE(language);
        const std::vector<Frame> shown = Play(language, night.script());
        EXPECT_EQ(AffectionLevel, night.levelLeft);
        // Stops here on a mismatch, because the loop indexes both runs with the same frame number.
        // The check of the names does the same for the calls within a frame.
        ASSERT_EQ(shown.size(), japanese.size());
        int textsTranslated = 0;
        for (std::size_t f = 0; f < shown.size(); ++f) {
            ASSERT_EQ(NamesOf(shown[f]), NamesOf(japanese[f])) << "frame " << f;
            for (std::size_t i = 0; i < shown[f].size(); ++i) {
                const Call& own = shown[f][i];
                const Call& original = japanese[f][i];
                // Positions and colours are among the arguments, so a translation of another
                // length must not move anything.
                EXPECT_EQ(own.args, original.args) << own.name << " in frame " << f;
                // Equal handles also mean that both runs loaded their resources in the same order.
                EXPECT_EQ(own.handles, original.handles) << own.name << " in frame " << f;
                // The text of this call is the language itself, so it differs by design.
                if (own.name == "SetLanguage") {
                    continue;
                }
                if (kTextCalls.count(own.name) == 0) {
                    EXPECT_EQ(own.text, original.text) << own.name << " in frame " << f;
                    continue;
                }
                // The recorded text already has its number filled in and is no catalog key. The
                // seconds are read back from the Japanese text and put into this language's
                // format: a Japanese text for 4 must match this language's text for 4.
                if (own.name == "DrawFormattedText") {
                    const int seconds = CountdownSeconds(kOriginalLanguage, original.text);
                    ASSERT_NE(seconds, 0) << original.text;
                    EXPECT_EQ(own.text, Countdown(language, seconds)) << "frame " << f;
                    continue;
                }
                const char* translated = TranslatedText(language, original.text.c_str());
                ASSERT_NE(translated, nullptr)
                    << "untranslated in frame " << f << ": " << original.text;
                EXPECT_EQ(own.text, translated) << "frame " << f;
                ++textsTranslated;
            }
        }
        // Guards against a run that passes because it drew no text to compare.
        EXPECT_GT(textsTranslated, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Nights, NightInEveryLanguage, testing::ValuesIn(kNights),
                         [](const auto& info) { return std::string(info.param.name); });

// The language's translations of the texts the night draws (not the pictures' words).
std::set<std::string> NightTranslations(const std::string& language) {
    std::set<std::string> texts;
    for (int i = 0; i < kCatalogCount; ++i) {
        // Keeps looking after a match, so a language may be spread over several catalogs.
        if (language != kCatalogs[i].language) {
            continue;
        }
        for (int e = 0; e < kCatalogs[i].entryCount; ++e) {
            // Entries with a context are the words of pictures; letting them in would accept a
            // picture's word as a night text.
            if (std::string(kCatalogs[i].entries[e].context).empty()) {
                texts.insert(kCatalogs[i].entries[e].translated);
            }
        }
    }
    return texts;
}

// The parameter is the reply given, 0 to 3, because the end of testing::Range is exclusive.
class EveryReply : public RecordedRun, public testing::WithParamInterface<int> {};

TEST_P(EveryReply, EveryConversationIsDrawnInTheLanguageAndNothingUntranslated) {
    const int reply = GetParam();
    for (const std::string& language : OtherLanguages()) {
        SCOPED_TRACE(language);
        const std::set<std::string> translations = NightTranslations(language);
        std::set<std::string> drawn;
        for (const Frame& frame : Play(language, NightOfReply(reply))) {
            for (const Call& call : frame) {
                if (call.name == "DrawFormattedText") {
                    EXPECT_NE(CountdownSeconds(language, call.text), 0) << call.text;
                } else if (kTextCalls.count(call.name) != 0) {
                    // This shows only that the text is some translation of the language; whether
                    // the right lines appeared is checked after the run.
                    EXPECT_EQ(translations.count(call.text), 1u) << "untranslated: " << call.text;
                    drawn.insert(call.text);
                }
            }
        }
        for (int c = 0; c < kConversationCount; ++c) {
            // Row 0 is drawn whatever the reply is, and the other two depend on it: reply 2 gives
            // rows 0, 3 and 7. Over the four replies rows 0 to 8 are all checked.
            for (int row : {0, 1 + reply, 5 + reply}) {
                const char* line = TranslatedText(language, kDialogueScript[c][row]);
                ASSERT_NE(line, nullptr) << "conversation " << c + 1 << " row " << row;
                EXPECT_EQ(drawn.count(line), 1u) << "conversation " << c + 1 << " row " << row;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, EveryReply, testing::Range(0, 4),
                         [](const auto& info) { return "reply_" + std::to_string(info.param); });

}  // namespace
