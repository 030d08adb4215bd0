/*
 * Draws pictures made on the spot and reads single pixels back from the back screen to see what
 * arrived. The cell tests give each cell its own colour, so a pixel tells which part of the sheet
 * it was cut from; others cover a sheet too small for its cells and the release of one cell of a
 * pair. The transparency tests draw one plain picture over red and compare the mix with a
 * worked-out colour.
 */
#include <vector>

#include "platform/platform.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/fixture_files.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

constexpr unsigned int kWhite = 0xffffffff;

// A distinct colour per cell, with a white pixel marking each cell's top-left corner.
unsigned int CellColor(int cell) {
    // Cell 1 has red 0x50. From cell 5 on the sum passes 0xff: 0x110 leaves red 0x10, and the
    // carry falls on alpha bits already set. The colours repeat only after 16 cells.
    return 0xff000000u | (0x20u + 0x30u * cell) << 16 | 0x40u;
}

struct CellLayout {
    // May be less than across times down: the layout of 5 cells in 3x2 leaves the last place of
    // the grid unused.
    int cellCount;
    int across;
    int down;
    int width;
    int height;
};

void PrintTo(const CellLayout& l, std::ostream* out) {
    *out << l.cellCount << " cells " << l.across << "x" << l.down << " of " << l.width << "x"
         << l.height;
}

class PictureCellsTest : public PlatformTest, public testing::WithParamInterface<CellLayout> {};

TEST_P(PictureCellsTest, CutsCellsRowByRowFromTheTopLeft) {
    const CellLayout layout = GetParam();
    const std::string path = PathOf("strip.png");
    WritePng(path, layout.across * layout.width, layout.down * layout.height, [&](int x, int y) {
        if (x % layout.width == 0 && y % layout.height == 0) {
            return kWhite;
        }
        // With cells of 8x12, three across, pixel (9, 13) is in row 1, column 1, so it belongs to
        // cell 1 * 3 + 1 = 4.
        return CellColor((y / layout.height) * layout.across + x / layout.width);
    });
    std::vector<int> cells(layout.cellCount, 12345);
    ASSERT_EQ(LoadPictureCells(path.c_str(), layout.cellCount, layout.across, layout.down,
                               layout.width, layout.height, cells.data(), 0),
              0);

    for (int i = 0; i < layout.cellCount; ++i) {
        // Cleared for each cell, or the pixels of the one before could satisfy the checks.
        ClearScreen();
        DrawPicture(100, 50, cells[i], 1);
        SCOPED_TRACE(i);
        // The white corner proves the cut starts on the exact pixel, and the colour beside it
        // proves which cell it is.
        EXPECT_EQ(ReadBackScreenPixel(100, 50), kWhite);
        EXPECT_EQ(ReadBackScreenPixel(101, 51), CellColor(i));
        EXPECT_EQ(ReadBackScreenPixel(100 + layout.width - 1, 50 + layout.height - 1),
                  CellColor(i));
        // Exactly one cell's size: nothing of the neighbouring cells.
        EXPECT_EQ(Rgb(ReadBackScreenPixel(100 + layout.width, 51)), 0u);
        EXPECT_EQ(Rgb(ReadBackScreenPixel(101, 50 + layout.height)), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PictureCellsTest,
                         testing::Values(CellLayout{4, 4, 1, 16, 16}, CellLayout{8, 8, 1, 64, 64},
                                         CellLayout{2, 2, 1, 32, 32}, CellLayout{5, 3, 2, 8, 12}));

TEST_F(PlatformTest, CellsLargerThanThePictureFailAndFillEveryCellWithMinusOne) {
    const std::string path = PathOf("small.png");
    // Four cells of 16 in a row need 64 pixels across, and this picture has 32, room for the first
    // two only.
    WritePng(path, 32, 16, [](int, int) { return kWhite; });
    // Filled with 7 so that the -1 in each slot must come from the failed load.
    std::vector<int> cells(4, 7);
    EXPECT_EQ(LoadPictureCells(path.c_str(), 4, 4, 1, 16, 16, cells.data(), 0), -1);
    EXPECT_EQ(cells, std::vector<int>(4, -1));
}

TEST_F(PlatformTest, ReleasedCellDrawsNothingWhileItsSiblingStillDraws) {
    const std::string path = PathOf("pair.png");
    WritePng(path, 8, 4, [](int, int) { return kWhite; });
    int cells[2];
    ASSERT_EQ(LoadPictureCells(path.c_str(), 2, 2, 1, 4, 4, cells, 0), 0);
    EXPECT_EQ(ReleasePicture(cells[0]), 0);
    // Drawing a released handle must leave the screen alone, and the release must not take the
    // pixels its sibling was cut from.
    DrawPicture(10, 10, cells[0], 1);
    DrawPicture(20, 10, cells[1], 1);
    EXPECT_EQ(Rgb(ReadBackScreenPixel(10, 10)), 0u);
    EXPECT_EQ(ReadBackScreenPixel(20, 10), kWhite);
}

struct TransparencyCase {
    const char* name;
    unsigned int pictureColor;
    int transparent;
    int opacity;  // -1: blending off
    // Colour without alpha. A half pixel has alpha 0x80, so green gives 255 * 128 / 255 = 0x80 and
    // the red behind keeps 255 * 127 / 255 = 0x7f. Opacity 128 gives the same mix for a pixel
    // drawn opaque.
    unsigned int expected;
};

void PrintTo(const TransparencyCase& c, std::ostream* out) {
    *out << c.name;
}

// Drawn over a red background.
const TransparencyCase kTransparencyCases[] = {
    {"opaque pixel honoured", 0xff00ff00, 1, -1, 0x00ff00},
    {"clear pixel shows the background", 0x0000ff00, 1, -1, 0xff0000},
    {"half pixel mixes", 0x8000ff00, 1, -1, 0x7f8000},
    {"clear pixel drawn opaque", 0x0000ff00, 0, -1, 0x00ff00},
    {"half pixel drawn opaque", 0x8000ff00, 0, -1, 0x00ff00},
    {"clear pixel opaque at half opacity", 0x0000ff00, 0, 128, 0x7f8000},
    {"clear pixel transparent at half opacity", 0x0000ff00, 1, 128, 0xff0000},
};

class TransparencyTest : public PlatformTest,
                         public testing::WithParamInterface<TransparencyCase> {};

TEST_P(TransparencyTest, FlagDecidesWhetherAlphaCounts) {
    const TransparencyCase& c = GetParam();
    const std::string path = PathOf("dot.png");
    WritePng(path, 4, 4, [&](int, int) { return c.pictureColor; });
    const int picture = LoadPicture(path.c_str(), 0);
    ASSERT_GE(picture, 0);
    // Drawn before the blend mode is set, so the background is full red in the half opacity cases
    // too.
    DrawRectangle(0, 0, 640, 480, MakeColor(255, 0, 0), 1);
    if (c.opacity >= 0) {
        SetBlendMode(kBlendAlpha, c.opacity);
    }
    DrawPicture(30, 40, picture, c.transparent);
    const unsigned int pixel = ReadBackScreenPixel(31, 41);
    // Channels are compared one by one, within 2, because blending may round either way; alpha is
    // left out.
    for (int shift : {16, 8, 0}) {
        EXPECT_NEAR(static_cast<int>((pixel >> shift) & 0xff),
                    static_cast<int>((c.expected >> shift) & 0xff), 2)
            << c.name << " channel at bit " << shift;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TransparencyTest, testing::ValuesIn(kTransparencyCases));

}  // namespace
