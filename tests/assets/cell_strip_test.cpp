// The strips the game cuts into cells: layout, the walk and the twinkle.
#include <gtest/gtest.h>

#include <string>

#include "tests/assets/asset_readers.h"
#include "tests/assets/game_asset_paths.h"

namespace {

// Drops the first two characters without looking at them: "./a.png" becomes "a.png". A path
// shorter than two characters makes substr throw.
std::string WithoutDotSlash(const char* path) {
    return std::string(path).substr(2);
}

// Adds up alpha over the full height of one cell, so a fully opaque pixel counts 255. The cell
// must lie inside the strip, since At() does no bounds check.
int CellAlphaSum(const RgbaPicture& strip, int cell, int cellWidth) {
    int sum = 0;
    for (int y = 0; y < strip.height; ++y) {
        for (int x = cell * cellWidth; x < (cell + 1) * cellWidth; ++x) {
            sum += strip.Alpha(x, y);
        }
    }
    return sum;
}

class CellStripTest : public testing::TestWithParam<CellStrip> {
protected:
    void SetUp() override {
        strip_ = ReadPicture(DataPath(WithoutDotSlash(GetParam().path)));
        // A fatal failure in SetUp keeps the test body from running, so no test indexes the pixels
        // of a picture that failed to load.
        ASSERT_GT(strip_.width, 0) << GetParam().path << " does not load";
    }
    RgbaPicture strip_;
};

TEST_P(CellStripTest, IsOneRowOfItsCells) {
    EXPECT_EQ(strip_.width, GetParam().cells * GetParam().cellWidth);
    EXPECT_EQ(strip_.height, GetParam().cellHeight);
}

TEST_P(CellStripTest, DrawsSomethingInEveryCellAndNothingOnItsSides) {
    const int width = GetParam().cellWidth;
    for (int cell = 0; cell < GetParam().cells; ++cell) {
        // The sum must exceed 255, so a single opaque pixel is not enough to count as a drawing.
        EXPECT_GT(CellAlphaSum(strip_, cell, width), 255) << "cell " << cell << " is empty";
        // A figure that spilled over a side would be cut off by the neighbouring cell.
        for (int y = 0; y < strip_.height; ++y) {
            // Checks the first and last column of the cell: with a width of 32, cell 1 is checked
            // at x 32 and 63. Alpha up to 7 is tolerated.
            EXPECT_LT(strip_.Alpha(cell * width, y), 8) << "cell " << cell << " row " << y;
            EXPECT_LT(strip_.Alpha((cell + 1) * width - 1, y), 8)
                << "cell " << cell << " row " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStrip, CellStripTest, testing::ValuesIn(kGameCellStrips),
                         [](const auto& info) { return std::string(info.param.name); });

struct CharacterSheets {
    const char* name;
    const char* left;
    const char* right;
    int cells;
    // Zero-based index of the cell that is the same on both sheets; the tests treat the other
    // cells as walking ones.
    int standingCell;
};

const CharacterSheets kCharacters[] = {
    {"boy", kBoyLeftStripPath, kBoyRightStripPath, 4, 3},
    {"girl", kGirlLeftStripPath, kGirlRightStripPath, 2, 1},
};

class CharacterTest : public testing::TestWithParam<CharacterSheets> {
protected:
    void SetUp() override {
        left_ = ReadPicture(DataPath(GetParam().left));
        right_ = ReadPicture(DataPath(GetParam().right));
        // The tests below step through cells of 32 pixels, so four cells need a width of 128. A
        // sheet that did not load has width 0 and stops here.
        ASSERT_EQ(left_.width, GetParam().cells * 32);
        ASSERT_EQ(right_.width, left_.width);
    }
    RgbaPicture left_;
    RgbaPicture right_;
};

TEST_P(CharacterTest, StandsOnTheBottomRowOfEveryCell) {
    // Drawn at y 325, the bottom row is y 356, just above the ground at 357.
    for (int cell = 0; cell < GetParam().cells; ++cell) {
        for (const RgbaPicture* sheet : {&left_, &right_}) {
            int feet = 0;
            int overHead = 0;
            for (int x = cell * 32; x < (cell + 1) * 32; ++x) {
                // The comparison adds 1 for each fully opaque pixel of row 31, so half-transparent
                // ones are no feet. Over the head, in row 0, even the faintest alpha counts.
                feet += sheet->Alpha(x, 31) == 255;
                overHead += sheet->Alpha(x, 0);
            }
            EXPECT_GE(feet, 4) << "cell " << cell;
            EXPECT_EQ(overHead, 0) << "cell " << cell;
        }
    }
}

TEST_P(CharacterTest, StandingCellsOverlayCleanly) {
    // Standing, the right-facing cell is drawn over the left-facing one at the same place.
    const int first = GetParam().standingCell * 32;
    for (int y = 0; y < 32; ++y) {
        for (int x = first; x < first + 32; ++x) {
            if (left_.Alpha(x, y) != 0) {
                ASSERT_EQ(right_.Alpha(x, y), 255) << "the left cell shows through at " << x;
            }
            // All four channels are compared, so the two cells must match byte for byte, including
            // the colour stored under transparent pixels.
            for (int channel = 0; channel < 4; ++channel) {
                ASSERT_EQ(left_.At(x, y)[channel], right_.At(x, y)[channel]) << "at " << x;
            }
        }
    }
}

TEST_P(CharacterTest, WalkingCellsAreMirrorImages) {
    for (int cell = 0; cell < GetParam().cells; ++cell) {
        // The standing cell is identical on both sheets rather than mirrored, so it is left out
        // here.
        if (cell == GetParam().standingCell) {
            continue;
        }
        int differences = 0;
        int asymmetry = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Mirrors within the cell, not across the sheet: in cell 1, x 0 maps to 63 and x
                // 31 to 32. Only alpha is compared, so the outlines must mirror while colours may
                // differ.
                int mirrored = cell * 32 + 31 - x;
                differences += left_.Alpha(cell * 32 + x, y) != right_.Alpha(mirrored, y);
                // An uneven pair of pixels is counted from both of its sides, so the sum is even
                // and passing the limit of 10 takes at least six such pairs.
                asymmetry += left_.Alpha(cell * 32 + x, y) != left_.Alpha(mirrored, y);
            }
        }
        EXPECT_EQ(differences, 0) << "cell " << cell;
        // A walking figure faces one way, so it must not be symmetric.
        EXPECT_GT(asymmetry, 10) << "cell " << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(BoyAndGirl, CharacterTest, testing::ValuesIn(kCharacters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StarTwinkle, BrightensToAFourPointedSparkleAndFades) {
    RgbaPicture strip = ReadPicture(DataPath(kStarStripPath));
    ASSERT_EQ(strip.width, 64);
    int light[4];
    for (int cell = 0; cell < 4; ++cell) {
        light[cell] = CellAlphaSum(strip, cell, 16);
    }
    // The third cell must be the peak. The last is held against the peak and the first cell only,
    // so it may be brighter or darker than the second.
    EXPECT_LT(light[0], light[1]);
    EXPECT_LT(light[1], light[2]);
    EXPECT_GT(light[2], light[3]);
    EXPECT_GT(light[3], light[0]);
    // The brightest cell has rays: far along the axes it is brighter than on the diagonals.
    const int centre = 2 * 16 + 7;
    int onAxes = strip.Alpha(centre + 5, 7) + strip.Alpha(centre, 2) + strip.Alpha(centre - 5, 7);
    int onDiagonals =
        strip.Alpha(centre + 4, 3) + strip.Alpha(centre - 4, 11) + strip.Alpha(centre - 4, 3);
    // The factor asks for a clear contrast and the 30 for visible rays: diagonals summing to 20
    // need more than 90 on the axes, and empty diagonals still need more than 30.
    EXPECT_GT(onAxes, onDiagonals * 3 + 30);
}

TEST(ShootingStar, CrossesItsCellsDiagonallyAndFades) {
    RgbaPicture strip = ReadPicture(DataPath(kShootingStarStripPath));
    ASSERT_EQ(strip.width, 512);
    // Starting one past the last column and one above the first row lets the first cell pass
    // wherever its head is.
    int previousX = 64;
    int previousY = -1;
    for (int cell = 0; cell < 8; ++cell) {
        // The head is the brightest point of the cell.
        int headX = 0, headY = 0, best = -1;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const uint8_t* p = strip.At(cell * 64 + x, y);
                // Weighting by alpha makes a transparent pixel count 0 whatever colour it stores.
                // The largest value, 765 * 255 = 195075, fits an int.
                int brightness = (p[0] + p[1] + p[2]) * p[3];
                if (brightness > best) {
                    best = brightness;
                    headX = x;
                    headY = y;
                }
            }
        }
        // From cell to cell the head must move strictly left and strictly down; staying in the
        // same column or row fails.
        EXPECT_LT(headX, previousX) << "cell " << cell;
        EXPECT_GT(headY, previousY) << "cell " << cell;
        previousX = headX;
        previousY = headY;
    }
    EXPECT_LT(CellAlphaSum(strip, 7, 64), CellAlphaSum(strip, 4, 64));
}

}  // namespace
