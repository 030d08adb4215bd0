/*
 * Checks that whatever the layer carries over between frames that begin alike does not change what
 * they look like. A case lists frames as steps; Draw turns them into layer calls and Sample reads
 * chosen pixels from the back screen. The frames are first drawn in a row, then each is drawn
 * again by DrawnAfresh and the pixels compared. Every case runs with both kinds of back screen.
 */
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "platform/platform.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/fixture_files.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

// One thing a frame draws after its clear: a picture (by its place in the test's list), a
// filled rectangle, or a line of text.
struct Step {
    enum Kind { kPicture, kRectangle, kText } kind;
    int picture = 0;
    int x = 0;
    int y = 0;
    int transparent = 1;
    int opacity = -1;  // -1: blending off
};

// Draws with transparency on, and blends only when an opacity of 0 or more is given.
Step Picture(int picture, int x = 0, int y = 0, int opacity = -1) {
    return Step{Step::kPicture, picture, x, y, 1, opacity};
}
// Draws with transparency off and no blending, so the sprite's clear pixels go through the opaque
// path too.
Step Opaque(int picture, int x, int y) {
    return Step{Step::kPicture, picture, x, y, 0, -1};
}
// Neither this nor kText carries a position: Draw puts both at fixed places near the sprite.
const Step kRectangle{Step::kRectangle};
const Step kText{Step::kText};

using Frame = std::vector<Step>;

struct RepeatCase {
    const char* name;
    std::vector<Frame> frames;
};

void PrintTo(const RepeatCase& c, std::ostream* out) {
    *out << c.name;
}

// Pictures 0 and 1 cover the screen, each in its own gradient; 2 is a sprite with clear and
// half-clear pixels; 3 is small and opaque.
const RepeatCase kRepeatCases[] = {
    {"the same frame again and again",
     {{Picture(0), Picture(1, 0, 0, 128), Picture(2, 10, 10)},
      {Picture(0), Picture(1, 0, 0, 128), Picture(2, 10, 10)},
      {Picture(0), Picture(1, 0, 0, 128), Picture(2, 10, 10)}}},
    {"a sprite that moves over a repeated sky",
     {{Picture(0), Picture(1, 0, 0, 128), Picture(2, 10, 10)},
      {Picture(0), Picture(1, 0, 0, 128), Picture(2, 20, 10)},
      {Picture(0), Picture(1, 0, 0, 128), Picture(2, 30, 10)},
      {Picture(0), Picture(1, 0, 0, 128), Picture(2, 30, 10)}}},
    {"a blend that steps every few frames",
     {{Picture(0), Picture(1, 0, 0, 100), Picture(2, 10, 10)},
      {Picture(0), Picture(1, 0, 0, 100), Picture(2, 10, 10)},
      {Picture(0), Picture(1, 0, 0, 101), Picture(2, 10, 10)},
      {Picture(0), Picture(1, 0, 0, 101), Picture(2, 10, 10)},
      {Picture(0), Picture(1, 0, 0, 101), Picture(2, 10, 10)},
      {Picture(0), Picture(1, 0, 0, 100), Picture(2, 10, 10)}}},
    {"frames that stop short of the repeated pictures, or draw nothing",
     {{Picture(0), Picture(1, 0, 0, 128), Picture(2, 10, 10)},
      {Picture(0), Picture(1, 0, 0, 128), Picture(2, 10, 10)},
      {Picture(0)},
      {},
      {Picture(0), Picture(1, 0, 0, 128)},
      {Picture(0), Picture(1, 0, 0, 128), Picture(2, 10, 10)}}},
    {"a frame that draws the repeated pictures in another order",
     {{Picture(0), Picture(1, 0, 0, 128), Picture(3, 5, 5)},
      {Picture(0), Picture(1, 0, 0, 128), Picture(3, 5, 5)},
      {Picture(1, 0, 0, 128), Picture(0), Picture(3, 5, 5)},
      {Picture(0), Picture(1, 0, 0, 128), Picture(3, 5, 5)}}},
    {"rectangles and text between the pictures",
     {{Picture(0), Picture(1, 0, 0, 128), kRectangle, Picture(2, 10, 10), kText},
      {Picture(0), Picture(1, 0, 0, 128), kRectangle, Picture(2, 10, 10), kText},
      {Picture(0), kRectangle, Picture(1, 0, 0, 128), Picture(2, 10, 10)},
      {Picture(0), Picture(1, 0, 0, 128), Picture(2, 10, 10), kText}}},
    {"pictures that cover little of the screen",
     {{Picture(2, 10, 10), Opaque(3, 12, 12), Opaque(2, 40, 40)},
      {Picture(2, 10, 10), Opaque(3, 12, 12), Opaque(2, 40, 40)},
      {Picture(2, 10, 10), Opaque(3, 12, 12), Opaque(2, 40, 40)}}},
};

// The back screen a texture, as on a desktop, or pixels of the layer's own, as on a page.
enum class BackScreen { kTexture, kOwnSurface };

void PrintTo(BackScreen backScreen, std::ostream* out) {
    *out << (backScreen == BackScreen::kTexture ? "a texture" : "own pixels");
}

// Holds the pictures and font that the steps refer to, and the drawing and sampling shared by both
// test classes below.
class RepeatedDrawing : public PlatformTest {
protected:
    explicit RepeatedDrawing(BackScreen backScreen) : backScreen_(backScreen) {}

    void SetUp() override {
        // The kind of back screen is chosen before the layer starts, and TearDown puts it back
        // after the layer has stopped.
        DrawBackScreenOnOwnSurface(backScreen_ == BackScreen::kOwnSurface);
        PlatformTest::SetUp();
        // The order of the load calls matters: a step names its picture by index in pictures_, so
        // sky is 0, dawn 1, sprite 2 and block 3.
        const auto load = [&](const char* name, int width, int height, auto color) {
            const std::string path = PathOf(name);
            WritePng(path, width, height, color);
            pictures_.push_back(LoadPicture(path.c_str(), 0));
            ASSERT_GE(pictures_.back(), 0) << name;
        };
        // Red grows to the right and green downwards, so x = 320 gives a red of 320 * 255 / 639 =
        // 127. A pixel taken from the wrong place thus tends to differ.
        load("sky.png", 640, 480, [](int x, int y) {
            return 0xff000000u | (x * 255 / 639) << 16 | (y * 255 / 479) << 8 | 0x30;
        });
        // Red grows downwards and blue to the right, unlike the sky, so a change in the blend or
        // in the order of the two shows in the colours.
        load("dawn.png", 640, 480, [](int x, int y) {
            return 0xff000000u | (y * 255 / 479) << 16 | 0x60 << 8 | (x * 255 / 639);
        });
        // Columns 0 to 3 are clear; of the rest, the upper eight rows are half-clear white and the
        // lower eight opaque.
        load("sprite.png", 16, 16, [](int x, int y) {
            return x < 4 ? 0x00000000u : y < 8 ? 0x80ffffffu : 0xffff2000u;
        });
        load("block.png", 6, 6, [](int, int) { return 0xff20ff20u; });
        font_ = CreateFontToHandle("MS Gothic", 20, 4, -1, -1, -1, 0, -1);
        ASSERT_GE(font_, 0);
    }

    void Draw(const Frame& frame) {
        ClearScreen();
        for (const Step& step : frame) {
            // Set for every step, so a picture without an opacity does not inherit the blend of
            // the one before it.
            SetBlendMode(step.opacity >= 0 ? kBlendAlpha : kBlendNone, step.opacity);
            switch (step.kind) {
                case Step::kPicture:
                    DrawPicture(step.x, step.y, pictures_[step.picture], step.transparent);
                    break;
                case Step::kRectangle:
                    DrawRectangle(8, 8, 30, 20, MakeColor(0, 0, 255), 1);
                    break;
                case Step::kText:
                    DrawStringWithFont(12, 12, "\x81\xa1", MakeColor(255, 255, 0), font_, 0, 0);
                    break;
            }
        }
        // Leaves blending off whatever the last step was, so each frame starts from the same
        // state.
        SetBlendMode(kBlendNone, 0);
    }

    // Pixels over the sprite's place, the rectangle's and the text's, and far away.
    static std::vector<unsigned int> Sample() {
        std::vector<unsigned int> pixels;
        // For the sprite at (10, 10), x = 11 and 13 fall in its clear columns and 16, 22 and 25 in
        // the drawn ones; y = 11 and 14 hit the half-clear rows, 19 and 24 the opaque ones. The
        // result has 81 pixels, row by row, so index 20 is x = 13, y = 11.
        for (int y : {0, 9, 11, 14, 19, 24, 41, 300, 479}) {
            for (int x : {0, 11, 13, 16, 22, 25, 33, 44, 639}) {
                pixels.push_back(ReadBackScreenPixel(x, y));
            }
        }
        return pixels;
    }

    // What the frame gives drawn on its own, with nothing kept from earlier frames.
    std::vector<unsigned int> DrawnAfresh(const Frame& frame) {
        // This one-pixel picture is never drawn. Loading and releasing it is the whole point, as
        // that is what makes the layer drop what it kept.
        const std::string path = PathOf("forget.png");
        WritePng(path, 1, 1, [](int, int) { return 0xffffffffu; });
        ReleasePicture(LoadPicture(path.c_str(), 0));
        Draw(frame);
        return Sample();
    }

    void TearDown() override {
        PlatformTest::TearDown();
        DrawBackScreenOnOwnSurface(false);
    }

    std::vector<int> pictures_;
    int font_ = -1;
    BackScreen backScreen_;
};

// Takes WithParamInterface rather than TestWithParam because RepeatedDrawing already derives from
// testing::Test, and a second such base would be ambiguous.
class RepeatedDrawingTest : public RepeatedDrawing,
                            public testing::WithParamInterface<std::tuple<RepeatCase, BackScreen>> {
protected:
    RepeatedDrawingTest() : RepeatedDrawing(std::get<1>(GetParam())) {}
};

TEST_P(RepeatedDrawingTest, EveryFrameLooksAsIfDrawnAfresh) {
    const RepeatCase& c = std::get<0>(GetParam());
    std::vector<std::vector<unsigned int>> seen;
    for (const Frame& frame : c.frames) {
        Draw(frame);
        // Sampled before PresentScreen, while the back screen still holds the frame just drawn.
        seen.push_back(Sample());
        PresentScreen();
    }
    // A second pass, because DrawnAfresh between the frames would break the very run of repeats
    // being tested.
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        EXPECT_EQ(seen[i], DrawnAfresh(c.frames[i])) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RepeatedDrawingTest,
                         testing::Combine(testing::ValuesIn(kRepeatCases),
                                          testing::Values(BackScreen::kTexture,
                                                          BackScreen::kOwnSurface)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).name;
                             for (char& c : name) {
                                 // The case names contain spaces and commas, which a test name may
                                 // not. The cast is needed because isalnum is undefined for
                                 // negative char values.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name + (std::get<1>(info.param) == BackScreen::kTexture
                                                ? "_on_a_texture"
                                                : "_on_own_pixels");
                         });

class ReleasedPictureTest : public RepeatedDrawing, public testing::WithParamInterface<BackScreen> {
protected:
    ReleasedPictureTest() : RepeatedDrawing(GetParam()) {}
};

// A picture released between two frames that began alike is not drawn from what was kept.
TEST_P(ReleasedPictureTest, AReleasedPictureLeavesTheRepeatedFrame) {
    const Frame frame{Picture(0), Picture(1, 0, 0, 128), Picture(2, 10, 10)};
    // Three equal frames give the layer its chance to keep their common beginning, picture 1
    // included.
    for (int i = 0; i < 3; ++i) {
        Draw(frame);
        PresentScreen();
    }
    ASSERT_EQ(ReleasePicture(pictures_[1]), 0);
    // The frame still names picture 1 by its old handle. Drawing a released picture must add
    // nothing, so the result has to match a frame without that step.
    Draw(frame);
    // Read before the comparison, since DrawnAfresh draws over the back screen.
    const std::vector<unsigned int> seen = Sample();
    EXPECT_EQ(seen, DrawnAfresh({Picture(0), Picture(2, 10, 10)}));
}

INSTANTIATE_TEST_SUITE_P(BackScreens, ReleasedPictureTest,
                         testing::Values(BackScreen::kTexture, BackScreen::kOwnSurface),
                         [](const auto& info) {
                             return info.param == BackScreen::kTexture ? "on_a_texture"
                                                                       : "on_own_pixels";
                         });

}  // namespace
