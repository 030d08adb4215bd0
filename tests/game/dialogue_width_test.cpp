/*
 * Measures each line of the dialogue script with the font created on the running platform, and
 * checks that it fits to the right of where the text starts. The fixture starts the platform and
 * makes the font before the test, then shuts the platform down.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/dialogue.h"
#include "platform/platform.h"
#include "testing/probes/bench_probes.h"

namespace {

// Lines of dialogue are drawn from x 175 and must end before the window's edge at 640.
constexpr int kRoomForALine = 640 - 175;

class DialogueWithTheRealFont : public testing::Test {
protected:
    void SetUp() override {
        SetFramePacing(0);
        ChangeWindowMode(1);
        SetScreenMode(640, 480, 32, 60);
        // Fatal, so that no line is measured without a platform or a font; googletest then skips
        // the test's body.
        ASSERT_EQ(InitializePlatform(), 0);
        font = CreateFontToHandle("MS Gothic", 18, 4, -1, -1, -1, 0, -1);
        ASSERT_NE(font, -1);
    }
    void TearDown() override { ShutdownPlatform(); }

    int font = -1;
};

TEST_F(DialogueWithTheRealFont, EveryLineFitsBetweenTheTextAndTheRightEdge) {
    for (int conversation = 0; conversation < kConversationCount; ++conversation) {
        for (int row = 0; row < kRowsPerConversation; ++row) {
            std::string text = kDialogueScript[conversation][row];
            std::size_t start = 0;
            // The end itself is included, so a text ending in a feed gives one last empty line,
            // which fails the width check above 0.
            while (start <= text.size()) {
                std::size_t feed = text.find('\n', start);
                std::string line = text.substr(
                    start, feed == std::string::npos ? std::string::npos : feed - start);
                // The length is in bytes, not characters.
                int width =
                    GetStringWidthWithFont(line.c_str(), static_cast<int>(line.size()), font, 0);
                EXPECT_GT(width, 0);
                EXPECT_LE(width, kRoomForALine) << "conversation " << conversation + 1 << " row "
                                                << row << ": " << width << " px";
                if (feed == std::string::npos) {
                    break;
                }
                start = feed + 1;
            }
        }
    }
}

}  // namespace
