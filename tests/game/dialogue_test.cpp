/*
 * Checks the dialogue texts as the night holds them in its fixed 256-byte rows: their length, line
 * count, zero padding, estimated width and a few exact wordings. Widths are worked out from byte
 * counts, so no real font is needed.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "tests/game/night_fixture.h"

namespace {

// Every display line of a row, split at its line feed.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t feed = text.find('\n'); feed != std::string::npos;
         feed = text.find('\n', start)) {
        lines.push_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    // The rest after the last feed is added even when empty, so a text ending in a feed yields an
    // empty line, which the test below rejects.
    lines.push_back(text.substr(start));
    return lines;
}

class Dialogue : public NightTest {};

TEST_F(Dialogue, EveryRowIsAShortShiftJisTextOfAtMostTwoLinesWithZerosAfterIt) {
    for (int conversation = 0; conversation < 6; ++conversation) {
        for (int row = 0; row < 9; ++row) {
            SCOPED_TRACE("conversation " + std::to_string(conversation + 1) + " row " +
                         std::to_string(row));
            const char* stored = night->dialogueLines[conversation][row];
            // Bounded by the row's size, so a row with no ending zero gives 256 and stops at the
            // next check.
            std::size_t length = strnlen(stored, 256);
            ASSERT_LT(length, 256u);
            EXPECT_GE(length, 12u);
            EXPECT_LE(length, 88u);
            std::string text(stored, length);
            EXPECT_LE(std::count(text.begin(), text.end(), '\n'), 1);
            EXPECT_TRUE(std::all_of(stored + length, stored + 256, [](char c) { return c == 0; }));
            // IPAGothic is monospaced: 9 pixels per Shift_JIS byte, and a line drawn at
            // x 175 must end before x 640.
            for (const std::string& line : LinesOf(text)) {
                EXPECT_FALSE(line.empty());
                // 465 is 640 - 175. At 9 pixels a byte, 51 bytes take 459 pixels and fit, while 52
                // take 468 and do not.
                EXPECT_LE(line.size() * 9, 465u) << line.size() << " bytes";
            }
        }
    }
}

TEST_F(Dialogue, KeepsTheTwoLinesTheGirlSaysFirst) {
    // Rows 5 and 6 are her responses to the first two replies of conversation 1.
    EXPECT_STREQ(night->dialogueLines[0][5], "確かに\n街からじゃ見えないもんね");
    EXPECT_STREQ(night->dialogueLines[0][6], "きれい・・・");
}

TEST_F(Dialogue, ThoughtsAreInRoundBrackets) {
    // The boy's opening thought in conversation 4 and the replies given in silence.
    std::vector<std::pair<int, int>> thoughts = {{3, 0}, {0, 2}, {1, 2}, {2, 2},
                                                 {3, 2}, {4, 2}, {3, 6}};
    // Pairs count both numbers from 0; the failure messages count conversations from 1.
    for (auto [conversation, row] : thoughts) {
        std::string text = night->dialogueLines[conversation][row];
        EXPECT_EQ(text.front(), '(') << conversation + 1 << "/" << row;
        // The closing bracket may stand anywhere, since words can follow the thought.
        EXPECT_NE(text.find(')'), std::string::npos) << conversation + 1 << "/" << row;
    }
}

}  // namespace
