#include "platform/present_layout.h"

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
    int outputWidth;
    int outputHeight;
    PresentLayout expected;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.outputWidth << "x" << c.outputHeight;
}

class PresentLayoutTest : public testing::TestWithParam<LayoutCase> {};

void ExpectLayout(const PresentLayout& layout, const PresentLayout& expected) {
    EXPECT_EQ(layout.x, expected.x);
    EXPECT_EQ(layout.y, expected.y);
    EXPECT_EQ(layout.width, expected.width);
    EXPECT_EQ(layout.height, expected.height);
    EXPECT_EQ(layout.smooth, expected.smooth);
}

TEST_P(PresentLayoutTest, PlacesTheScreenInTheWindow) {
    const LayoutCase c = GetParam();
    ExpectLayout(ComputePresentLayout(640, 480, c.outputWidth, c.outputHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, PresentLayoutTest,
    testing::Values(
        // Whole-number scales, nearest, bars where the aspect differs.
        LayoutCase{640, 480, {0, 0, 640, 480, false}},
        LayoutCase{1280, 960, {0, 0, 1280, 960, false}},
        LayoutCase{1920, 1080, {320, 60, 1280, 960, false}},
        LayoutCase{2560, 1440, {320, 0, 1920, 1440, false}},
        LayoutCase{3840, 2160, {640, 120, 2560, 1920, false}},
        LayoutCase{1919, 1439, {319, 239, 1280, 960, false}},
        // A window of the screen's height but wider shows it unscaled between bars.
        LayoutCase{700, 480, {30, 0, 640, 480, false}},
        // Below 2x the screen is fitted smoothly, touching two sides.
        LayoutCase{800, 600, {0, 0, 800, 600, true}},
        LayoutCase{1000, 600, {100, 0, 800, 600, true}},
        LayoutCase{1000, 1000, {0, 125, 1000, 750, true}},
        LayoutCase{1279, 959, {0, 0, 1279, 959, true}},
        LayoutCase{320, 240, {0, 0, 320, 240, true}},
        // A minimised window has nothing to draw into.
        LayoutCase{0, 0, {0, 0, 0, 0, false}}, LayoutCase{1280, 0, {0, 0, 0, 0, false}}));

class FilledLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(FilledLayoutTest, FillsTheRoomInAnyStep) {
    const LayoutCase c = GetParam();
    ExpectLayout(ComputeFilledLayout(640, 480, c.outputWidth, c.outputHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    RoomSizes, FilledLayoutTest,
    testing::Values(
        // A room of a whole-number scale is filled in it, nearest.
        LayoutCase{640, 480, {0, 0, 640, 480, false}},
        LayoutCase{1280, 960, {0, 0, 1280, 960, false}},
        // Past 2x the room is filled all the same, smoothly: a phone on its side, and upright.
        LayoutCase{1920, 1080, {240, 0, 1440, 1080, true}},
        LayoutCase{1500, 2000, {0, 437, 1500, 1125, true}},
        // Below 2x as the window's fit.
        LayoutCase{1000, 600, {100, 0, 800, 600, true}},
        // A room of no size has nothing to draw into.
        LayoutCase{0, 0, {0, 0, 0, 0, false}}, LayoutCase{1280, 0, {0, 0, 0, 0, false}}));

}  // namespace
