// Every text the night and the ending draw, in every language, measured with the font the
// player will see against the room where it is drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/night_rules.h"
#include "common/screen_size.h"
#include "game/dialogue.h"
#include "platform/language/catalogs.h"
#include "platform/platform.h"
#include "platform/system/text_encoding.h"
#include "testing/probes/bench_probes.h"
#include "testing/probes/testing_probes.h"

namespace {

enum class Placing { kFromLeft, kCentredOn, kRightAlignedTo };

// A text the game draws, where, and in which of its fonts.
struct DrawnText {
    std::string what;
    const char* text;
    Placing placing;
    int x;
    int font;
};

class DialogueWithTheRealFont : public testing::Test {
protected:
    void Open(const std::string& language) {
        SetFramePacing(0);
        ChangeWindowMode(1);
        SetScreenMode(640, 480, 32, 60);
        ASSERT_EQ(SetLanguage(language.c_str()), 0);
        ASSERT_EQ(InitializePlatform(), 0);
        nightFont = CreateFontToHandle("MS Gothic", 18, 4, -1, -1, -1, 0, -1);
        endingFont = CreateFontToHandle("Yu Gothic", 20, 1, -1, -1, -1, 0, -1);
        ASSERT_NE(nightFont, -1);
        ASSERT_NE(endingFont, -1);
    }
    void TearDown() override { ShutdownPlatform(); }

    std::vector<DrawnText> TextsOfTheGame() const {
        std::vector<DrawnText> texts;
        for (int c = 0; c < kConversationCount; ++c) {
            for (int row = 0; row < kRowsPerConversation; ++row) {
                texts.push_back(
                    {"conversation " + std::to_string(c + 1) + " row " + std::to_string(row),
                     kDialogueScript[c][row], Placing::kFromLeft, 175, nightFont});
            }
        }
        texts.push_back({"panic line", kPanicLine, Placing::kFromLeft, 175, nightFont});
        for (int reply = 0; reply < 4; ++reply) {
            texts.push_back({"reply " + std::to_string(reply), replyLabels[reply],
                             Placing::kFromLeft, 190, nightFont});
        }
        for (int level = 1; level <= 6; ++level) {
            texts.push_back({"mood " + std::to_string(level), affectionLabels[level - 1].text,
                             Placing::kFromLeft, 500, nightFont});
        }
        // The longest countdown: one digit, 6 down to 1.
        texts.push_back({"countdown", "日の出まであと%d", Placing::kFromLeft, 260, -1});
        texts.push_back({"good ending", "Congratulations!", Placing::kCentredOn, 320, endingFont});
        texts.push_back({"bad ending", "Too bad...", Placing::kRightAlignedTo, 600, endingFont});
        return texts;
    }

    int nightFont = -1;
    int endingFont = -1;
};

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t feed = text.find('\n', start);
        lines.push_back(text.substr(start, feed - start));
        if (feed == std::string::npos) {
            return lines;
        }
        start = feed + 1;
    }
}

TEST_F(DialogueWithTheRealFont, EveryLineFitsBetweenTheTextAndTheRightEdge) {
    for (const std::string& language : ShownLanguages()) {
        SCOPED_TRACE(language);
        Open(language);
        for (const DrawnText& drawn : TextsOfTheGame()) {
            const char* translated = TranslatedText(language, drawn.text);
            std::string shown = translated != nullptr ? translated : Cp932ToUtf8(drawn.text);
            const std::size_t slot = shown.find("%d");
            if (slot != std::string::npos) {
                shown.replace(slot, 2, "6");
            }
            for (const std::string& line : LinesOf(shown)) {
                const int width = Utf8LineWidth(line, drawn.font);
                EXPECT_GT(width, 0) << drawn.what << ": " << line;
                const int left = drawn.placing == Placing::kFromLeft    ? drawn.x
                                 : drawn.placing == Placing::kCentredOn ? drawn.x - width / 2
                                                                        : drawn.x - width;
                EXPECT_GE(left, 0) << drawn.what << ": " << line;
                EXPECT_LE(left + width, kScreenWidth)
                    << drawn.what << ": " << line << " is " << width << " px from x " << left;
                std::printf("%s %3d+%3d=%3d  %-16s %s\n", language.c_str(), left, width,
                            left + width, drawn.what.c_str(), line.c_str());
            }
        }
        ShutdownPlatform();
    }
}

}  // namespace
