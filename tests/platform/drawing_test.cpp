/*
 * Draws rectangles, pictures and text, then reads single pixels back to check blending, edges and
 * clearing. Many tests are tables of cases, with the expected colour stored beside the input or
 * worked out from it. Colours are chosen so that a mistake shows: white over black gives the
 * opacity directly, and a red screen beneath a clear reveals a clear that was lost. The blend mode
 * carries over from one draw to the next, so tests switch it off before steps that need plain
 * drawing.
 */
#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/fixture_files.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

struct BlendCase {
    int param;
    // Level of a white shape over black. At param 128 it is 255 * 128 / 255 = 128.
    int expectedLevel;
};

void PrintTo(const BlendCase& c, std::ostream* out) {
    *out << "param " << c.param;
}

class BlendTest : public PlatformTest, public testing::WithParamInterface<BlendCase> {};

TEST_P(BlendTest, RectanglesPicturesAndTextBlendAtParamOver255) {
    const BlendCase c = GetParam();
    const std::string path = PathOf("white.png");
    WritePng(path, 8, 8, [](int, int) { return 0xffffffffu; });
    const int picture = LoadPicture(path.c_str(), 0);
    const int font = CreateFontToHandle("MS Gothic", 40, 4, -1, -1, -1, 0, -1);
    ASSERT_GE(picture, 0);
    ASSERT_GE(font, 0);

    // One setting must govern the three kinds of drawing that follow, including a picture drawn
    // with its last argument 0.
    SetBlendMode(kBlendAlpha, c.param);
    DrawRectangle(10, 10, 20, 20, MakeColor(255, 255, 255), 1);
    DrawPicture(30, 10, picture, 0);
    // A full-width block character fills its middle with glyph pixels.
    DrawStringWithFont(50, 10, "\x81\xa1", MakeColor(255, 255, 255), font, 0, 0);
    SetBlendMode(kBlendNone, 0);

    // The probes lie well inside the shapes: (34, 14) is the middle of the 8 by 8 picture at (30,
    // 10), and (70, 30) lies 20 pixels right and down from the text's origin. The lowest byte is
    // enough, as white has equal channels, and the margin of 1 allows for rounding.
    EXPECT_NEAR(static_cast<int>(ReadBackScreenPixel(15, 15) & 0xff), c.expectedLevel, 1);
    EXPECT_NEAR(static_cast<int>(ReadBackScreenPixel(34, 14) & 0xff), c.expectedLevel, 1);
    EXPECT_NEAR(static_cast<int>(ReadBackScreenPixel(70, 30) & 0xff), c.expectedLevel, 1);
}

// The last two cases lie outside 0 to 255 and must be clamped: 300 acts as 255 and -20 as 0.
INSTANTIATE_TEST_SUITE_P(Opacities, BlendTest,
                         testing::Values(BlendCase{0, 0}, BlendCase{64, 64}, BlendCase{128, 128},
                                         BlendCase{200, 200}, BlendCase{255, 255},
                                         BlendCase{300, 255}, BlendCase{-20, 0}));

TEST_F(PlatformTest, BlendModeStaysUntilSetAgainAcrossFrames) {
    // Set once, before the loop, so a present or clear that reset the mode would show as 255 in
    // place of 100.
    SetBlendMode(kBlendAlpha, 100);
    for (int frame = 0; frame < 3; ++frame) {
        ClearScreen();
        DrawRectangle(0, 0, 4, 4, MakeColor(0, 0, 255), 1);
        EXPECT_NEAR(static_cast<int>(ReadBackScreenPixel(1, 1) & 0xff), 100, 1) << frame;
        PresentScreen();
    }
    // The 100 must have no effect while blending is off: the blue comes out at full strength.
    SetBlendMode(kBlendNone, 100);
    ClearScreen();
    DrawRectangle(0, 0, 4, 4, MakeColor(0, 0, 255), 1);
    EXPECT_EQ(Rgb(ReadBackScreenPixel(1, 1)), 0x0000ffu);
}

struct RectangleCase {
    int x1, y1, x2, y2;
};

void PrintTo(const RectangleCase& r, std::ostream* out) {
    *out << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ")";
}

class RectangleTest : public PlatformTest, public testing::WithParamInterface<RectangleCase> {};

TEST_P(RectangleTest, FilledCoversFromFirstCornerUpToButNotIncludingTheSecond) {
    const RectangleCase r = GetParam();
    DrawRectangle(r.x1, r.y1, r.x2, r.y2, MakeColor(0, 255, 0), 1);
    const auto lit = [](int x, int y) { return Rgb(ReadBackScreenPixel(x, y)) == 0x00ff00u; };
    const auto onScreen = [](int x, int y) { return x >= 0 && y >= 0 && x < 640 && y < 480; };
    // Zero width or corners in reverse order draw nothing; the corners aren't swapped. From 70 to
    // 60 is empty, just as 50 to 50 is.
    const bool empty = r.x2 <= r.x1 || r.y2 <= r.y1;
    EXPECT_EQ(lit(r.x1, r.y1), !empty && onScreen(r.x1, r.y1));
    // For a rectangle that starts off the screen, the first visible pixel is checked instead. With
    // (-5, -5)-(3, 3), (-5, -5) must read as unlit, while (0, 0) and the last pixel (2, 2) are
    // lit.
    EXPECT_EQ(lit(std::max(r.x1, 0), std::max(r.y1, 0)), !empty);
    EXPECT_EQ(lit(r.x2 - 1, r.y2 - 1), !empty);
    // Four neighbours just outside the edges. Some lie off the screen, such as x = 640, so the
    // probe must give something other than green there.
    EXPECT_FALSE(lit(r.x2, r.y2 - 1));
    EXPECT_FALSE(lit(r.x2 - 1, r.y2));
    EXPECT_FALSE(lit(r.x1 - 1, r.y1));
    EXPECT_FALSE(lit(r.x1, r.y1 - 1));
}

INSTANTIATE_TEST_SUITE_P(Bounds, RectangleTest,
                         testing::Values(RectangleCase{10, 20, 30, 25}, RectangleCase{5, 5, 6, 6},
                                         RectangleCase{600, 400, 640, 480},
                                         RectangleCase{-5, -5, 3, 3}, RectangleCase{50, 50, 50, 60},
                                         RectangleCase{70, 70, 60, 80}));

TEST_F(PlatformTest, OutlineRectangleLeavesItsInsideAlone) {
    DrawRectangle(10, 10, 20, 20, MakeColor(255, 255, 0), 0);
    EXPECT_EQ(Rgb(ReadBackScreenPixel(10, 10)), 0xffff00u);
    // The outline lies inside the same bounds as a filled rectangle: from 10 to 20, its last
    // column and row are 19.
    EXPECT_EQ(Rgb(ReadBackScreenPixel(19, 15)), 0xffff00u);
    EXPECT_EQ(Rgb(ReadBackScreenPixel(15, 19)), 0xffff00u);
    EXPECT_EQ(Rgb(ReadBackScreenPixel(15, 15)), 0u);
    EXPECT_EQ(Rgb(ReadBackScreenPixel(20, 20)), 0u);
}

TEST_F(PlatformTest, ClearScreenPaintsBlackWhateverTheBlendMode) {
    DrawRectangle(0, 0, 640, 480, MakeColor(200, 100, 50), 1);
    // If the clear were blended at 10 of 255, red would fall only from 200 to about 192.
    SetBlendMode(kBlendAlpha, 10);
    ClearScreen();
    EXPECT_EQ(ReadBackScreenPixel(320, 240), 0xff000000u);
}

// A clear is left for later and dropped when a picture covers the whole screen opaquely;
// whatever else follows it must still find the screen black. Drawn over a red screen.
struct ClearThenDrawCase {
    const char* name;
    // Holds 0xAARRGGBB, whereas expectedAtCorner is compared without its alpha.
    unsigned int pictureColor;
    int x, y, width, height;
    int transparent;
    int opacity;  // -1: blending off
    unsigned int expectedAtCorner;
};

void PrintTo(const ClearThenDrawCase& c, std::ostream* out) {
    *out << c.name;
}

// The rows vary position, size, pixel alpha, transparency and opacity one way or another around a
// full cover. The larger picture spans x from -3 to 647 and y from -2 to 488, beyond the 640 by
// 480 screen. For half-transparent pixels, alpha 0x80 over black gives green 0x80 and no red; a
// skipped clear would leave about 0x7f of red.
const ClearThenDrawCase kClearThenDrawCases[] = {
    {"covering picture", 0xff00ff00, 0, 0, 640, 480, 1, -1, 0x00ff00},
    {"larger picture overlapping every edge", 0xff00ff00, -3, -2, 650, 490, 0, -1, 0x00ff00},
    {"clear pixels drawn opaque", 0x0000ff00, 0, 0, 640, 480, 0, -1, 0x00ff00},
    {"covering picture one pixel off", 0xff00ff00, 1, 1, 640, 480, 1, -1, 0x000000},
    {"covering picture one row short", 0xff00ff00, 0, 0, 640, 479, 1, -1, 0x00ff00},
    {"clear pixels drawn with transparency", 0x0000ff00, 0, 0, 640, 480, 1, -1, 0x000000},
    {"half-transparent pixels", 0x8000ff00, 0, 0, 640, 480, 1, -1, 0x008000},
    {"covering picture at half opacity", 0xff00ff00, 0, 0, 640, 480, 0, 128, 0x008000},
};

class ClearThenDrawTest : public PlatformTest,
                          public testing::WithParamInterface<ClearThenDrawCase> {};

TEST_P(ClearThenDrawTest, OnlyAnOpaqueCoveringPictureHidesTheClear) {
    const ClearThenDrawCase& c = GetParam();
    const std::string path = PathOf("cover.png");
    WritePng(path, c.width, c.height, [&](int, int) { return c.pictureColor; });
    const int picture = LoadPicture(path.c_str(), 0);
    ASSERT_GE(picture, 0);
    // The red must be there before the clear. On a screen already black, a clear wrongly dropped
    // would go unnoticed.
    DrawRectangle(0, 0, 640, 480, MakeColor(255, 0, 0), 1);
    ClearScreen();
    if (c.opacity >= 0) {
        SetBlendMode(kBlendAlpha, c.opacity);
    }
    DrawPicture(c.x, c.y, picture, c.transparent);
    SetBlendMode(kBlendNone, 0);
    const unsigned int corner = ReadBackScreenPixel(0, 0);
    // Channels are compared one by one, since a rounding step of 1 in red would be a difference of
    // 65536 in the whole number.
    for (int shift : {16, 8, 0}) {
        EXPECT_NEAR(static_cast<int>((corner >> shift) & 0xff),
                    static_cast<int>((c.expectedAtCorner >> shift) & 0xff), 2)
            << "channel at bit " << shift;
    }
    // Where the picture does not reach, the clear shows.
    if (c.height < 480) {
        // A picture 479 rows high fills rows 0 to 478, so row 479 is the first left to the clear.
        EXPECT_EQ(Rgb(ReadBackScreenPixel(0, 479)), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClearThenDrawTest, testing::ValuesIn(kClearThenDrawCases));

// The clear shows even when nothing is drawn after it, in the window as on the back screen.
TEST_F(PlatformTest, ClearWithNothingDrawnShowsBlackInTheWindow) {
    DrawRectangle(0, 0, 640, 480, MakeColor(255, 0, 0), 1);
    // Presenting the red first puts it in the window, so black there later can come only from the
    // clear.
    PresentScreen();
    ClearScreen();
    PresentScreen();
    int width = 0;
    int height = 0;
    const std::vector<unsigned int> pixels = ReadWindowPixels(width, height);
    ASSERT_FALSE(pixels.empty());
    // Half the pixels skips half the rows, and half a width then leads to the middle. In a 640 by
    // 480 window this is 153600 + 320, column 320 of row 240.
    EXPECT_EQ(Rgb(pixels[pixels.size() / 2 + width / 2]), 0u);
}

}  // namespace
