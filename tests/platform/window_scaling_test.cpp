/*
 * Draws a known 640 by 480 pattern, presents it in windows of several sizes and compares the
 * window's pixels with what the scaling should give. Whole-number scales use a pattern that
 * encodes positions, so each window pixel can be traced to its source; fractional fits use a
 * checker pattern, where blending must show. A test draws first and then calls PresentInWindowOf,
 * which resizes, presents and reads back. The last test checks that drawing still uses screen
 * coordinates once the window has grown.
 */
#include <string>
#include <vector>

#include "platform/platform.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/fixture_files.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

// Every pixel tells its own position, and each is the inverse of its neighbours, so a
// shifted, stretched or blurred copy cannot match.
unsigned int PositionPixel(int x, int y) {
    // Red and green hold the low eight bits of x and y, and blue holds the bits above them. For
    // (300, 200) this gives red 0x2c, green 0xc8 and blue 0x80 | 1 << 2 = 0x84; the sum 500 is
    // even, so the pixel is 0xff2cc884. Within 640 by 480 blue is never zero, inverted or not, so
    // no picture pixel can pass for a black bar.
    const unsigned int red = static_cast<unsigned int>(x) & 0xffu;
    const unsigned int green = static_cast<unsigned int>(y) & 0xffu;
    const unsigned int blue =
        0x80u | (static_cast<unsigned int>(x >> 8) << 2) | static_cast<unsigned int>(y >> 8);
    const unsigned int rgb = (red << 16) | (green << 8) | blue;
    // The mask keeps the inversion out of the top byte, so alpha stays full.
    return 0xff000000u | ((x + y) % 2 == 0 ? rgb : ~rgb & 0xffffffu);
}

// White and blue, one pixel each: any blend of them has the blue channel full and the
// red one part way.
unsigned int CheckerPixel(int x, int y) {
    return (x + y) % 2 == 0 ? 0xffffffffu : 0xff0000ffu;
}

struct Rect {
    int x;
    int y;
    int width;
    int height;

    // The right and bottom edges lie outside: with x 320 and width 1280, the last column inside is
    // 1599.
    bool Contains(int px, int py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

// Only the software renderer keeps the window's frame readable after presenting.
class WindowScalingTest : public RenderDriverTest {
protected:
    WindowScalingTest() : RenderDriverTest("software") {}

    void DrawFullScreenPicture(unsigned int (*colorAt)(int, int)) {
        const std::string path = PathOf("pattern.png");
        WritePng(path, 640, 480, colorAt);
        const int picture = LoadPicture(path.c_str(), 0);
        ASSERT_GE(picture, 0);
        DrawPicture(0, 0, picture, 0);
    }

    // Resizes, presents a frame and reads the window back.
    std::vector<unsigned int> PresentInWindowOf(int width, int height) {
        ResizeWindow(width, height);
        // Messages are handled between the resize and the present, so that pending window events
        // are dealt with before the frame is shown.
        ProcessWindowMessages();
        PresentScreen();
        int readWidth = 0;
        int readHeight = 0;
        std::vector<unsigned int> pixels = ReadWindowPixels(readWidth, readHeight);
        EXPECT_EQ(readWidth, width);
        EXPECT_EQ(readHeight, height);
        if (readWidth != width || readHeight != height) {
            // Callers index the pixels by the size they asked for, so a mismatch returns an empty
            // vector, which they must check before reading.
            pixels.clear();
        }
        return pixels;
    }
};

// The x and y are the top-left of the scaled screen in the window. In 1920 by 1080 the height
// allows only scale 2, which gives 1280 by 960 and leaves (1920 - 1280) / 2 = 320 at each side and
// (1080 - 960) / 2 = 60 above and below.
struct WholeScaleCase {
    int windowWidth;
    int windowHeight;
    int scale;
    int x;
    int y;
};

void PrintTo(const WholeScaleCase& c, std::ostream* out) {
    *out << c.windowWidth << "x" << c.windowHeight;
}

class WholeScaleTest : public WindowScalingTest,
                       public testing::WithParamInterface<WholeScaleCase> {};

TEST_P(WholeScaleTest, EveryScreenPixelBecomesASharpSquareBetweenBlackBars) {
    const WholeScaleCase c = GetParam();
    DrawFullScreenPicture(PositionPixel);
    const std::vector<unsigned int> window = PresentInWindowOf(c.windowWidth, c.windowHeight);
    ASSERT_FALSE(window.empty());

    const Rect screen{c.x, c.y, 640 * c.scale, 480 * c.scale};
    int wrongPixels = 0;
    std::string firstWrong;
    for (int y = 0; y < c.windowHeight; ++y) {
        for (int x = 0; x < c.windowWidth; ++x) {
            // Integer division sends a whole block of window pixels to one screen pixel: at scale
            // 2 and offset 320, columns 322 and 323 both give 1.
            const unsigned int expected =
                screen.Contains(x, y)
                    ? PositionPixel((x - screen.x) / c.scale, (y - screen.y) / c.scale)
                    : 0xff000000u;
            const unsigned int actual = window[static_cast<std::size_t>(y) * c.windowWidth + x];
            // Mismatches are counted and only the first is kept, since a 2000 by 1500 window could
            // otherwise report three million failures.
            if (Rgb(actual) != Rgb(expected) && wrongPixels++ == 0) {
                firstWrong = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    EXPECT_EQ(wrongPixels, 0) << "first at " << firstWrong;
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, WholeScaleTest,
                         testing::Values(WholeScaleCase{640, 480, 1, 0, 0},
                                         WholeScaleCase{1280, 960, 2, 0, 0},
                                         WholeScaleCase{1920, 1080, 2, 320, 60},
                                         WholeScaleCase{700, 480, 1, 30, 0},
                                         WholeScaleCase{2000, 1500, 3, 40, 30}));

// The screen is the largest 4:3 area that fits, centred. In 1000 by 600 the height limits the
// scale to 600 / 480 = 1.25, so the width is 800 and a bar of 100 px remains at each side.
struct SmoothCase {
    int windowWidth;
    int windowHeight;
    Rect screen;
};

void PrintTo(const SmoothCase& c, std::ostream* out) {
    *out << c.windowWidth << "x" << c.windowHeight;
}

class SmoothFitTest : public WindowScalingTest, public testing::WithParamInterface<SmoothCase> {};

TEST_P(SmoothFitTest, BelowTwiceTheScreenIsFittedSmoothlyBetweenBlackBars) {
    const SmoothCase c = GetParam();
    DrawFullScreenPicture(CheckerPixel);
    const std::vector<unsigned int> window = PresentInWindowOf(c.windowWidth, c.windowHeight);
    ASSERT_FALSE(window.empty());

    int barPixelsNotBlack = 0;
    int screenPixelsMissing = 0;
    int screenPixels = 0;
    int blendedPixels = 0;
    for (int y = 0; y < c.windowHeight; ++y) {
        for (int x = 0; x < c.windowWidth; ++x) {
            const unsigned int rgb = Rgb(window[static_cast<std::size_t>(y) * c.windowWidth + x]);
            if (!c.screen.Contains(x, y)) {
                barPixelsNotBlack += rgb != 0 ? 1 : 0;
                continue;
            }
            ++screenPixels;
            // Both checker colours have full blue, so a lower value means that black has been
            // mixed in or the picture does not reach this pixel.
            screenPixelsMissing += (rgb & 0xffu) != 0xffu ? 1 : 0;
            const unsigned int red = rgb >> 16;
            // Red is 0 in blue and 0xff in white, so a value between them can only come from
            // blending.
            blendedPixels += red != 0 && red != 0xffu ? 1 : 0;
        }
    }
    EXPECT_EQ(barPixelsNotBlack, 0);
    EXPECT_EQ(screenPixelsMissing, 0);
    // Nearest filtering would leave only pure white and pure blue.
    EXPECT_GT(blendedPixels, screenPixels / 4);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SmoothFitTest,
                         testing::Values(SmoothCase{800, 600, {0, 0, 800, 600}},
                                         SmoothCase{1000, 600, {100, 0, 800, 600}},
                                         SmoothCase{1000, 1000, {0, 125, 1000, 750}},
                                         SmoothCase{320, 240, {0, 0, 320, 240}}));

TEST_F(WindowScalingTest, DrawingAfterAResizeKeepsScreenCoordinates) {
    PresentInWindowOf(1280, 960);
    ClearScreen();
    // The far corner is exclusive, so the rectangle fills columns and rows 10 and 11. At scale 2
    // these become window pixels 20 to 23, with 19 and 24 still black.
    DrawRectangle(10, 10, 12, 12, MakeColor(255, 0, 0), 1);
    EXPECT_EQ(Rgb(ReadBackScreenPixel(11, 11)), 0xff0000u);
    EXPECT_EQ(Rgb(ReadBackScreenPixel(12, 12)), 0u);

    const std::vector<unsigned int> window = PresentInWindowOf(1280, 960);
    ASSERT_FALSE(window.empty());
    const auto at = [&window](int x, int y) { return Rgb(window[y * 1280 + x]); };
    EXPECT_EQ(at(20, 20), 0xff0000u);
    EXPECT_EQ(at(23, 23), 0xff0000u);
    EXPECT_EQ(at(19, 19), 0u);
    EXPECT_EQ(at(24, 24), 0u);
}

}  // namespace
