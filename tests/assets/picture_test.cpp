// Sizes and opacity of the whole pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/asset_paths.h"
#include "tests/assets/asset_readers.h"

namespace {

struct PictureSize {
    const char* name;
    const char* path;
    int width;
    int height;
};

const PictureSize kPictureSizes[] = {
    {"star", kStarStripPath, 64, 16},
    {"shooting_star", kShootingStarStripPath, 512, 64},
    {"title", kTitlePicturePath, 640, 480},
    {"instructions1", kInstructionPicture1Path, 640, 480},
    {"instructions2", kInstructionPicture2Path, 640, 480},
    {"night_sky", kNightSkyPicturePath, 640, 480},
    {"dawn_sky", kDawnSkyPicturePath, 640, 480},
    {"ground", kGroundPicturePath, 640, 480},
    {"boy_left", kBoyLeftStripPath, 128, 32},
    {"boy_right", kBoyRightStripPath, 128, 32},
    {"girl_left", kGirlLeftStripPath, 64, 32},
    {"girl_right", kGirlRightStripPath, 64, 32},
    {"goodend", kGoodEndingPicturePath, 640, 480},
    {"badend2", kBadEndingPicturePath, 640, 480},
    {"icon", "hoshimi.png", 256, 256},
};

class PictureSizeTest : public testing::TestWithParam<PictureSize> {};

TEST_P(PictureSizeTest, HasItsSize) {
    RgbaPicture picture = ReadPicture(DataPath(GetParam().path));
    ASSERT_GT(picture.width, 0) << GetParam().path << " does not load";
    EXPECT_EQ(picture.width, GetParam().width);
    EXPECT_EQ(picture.height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, PictureSizeTest, testing::ValuesIn(kPictureSizes),
                         [](const auto& info) { return std::string(info.param.name); });

struct NamedPicture {
    const char* name;
    const char* path;
};

// Drawn with transparency off, or under other pictures: a hole would show black.
const NamedPicture kOpaquePictures[] = {
    {"title", kTitlePicturePath},
    {"instructions1", kInstructionPicture1Path},
    {"instructions2", kInstructionPicture2Path},
    {"goodend", kGoodEndingPicturePath},
    {"badend2", kBadEndingPicturePath},
    {"night_sky", kNightSkyPicturePath},
    {"dawn_sky", kDawnSkyPicturePath},
};

class OpaquePictureTest : public testing::TestWithParam<NamedPicture> {};

TEST_P(OpaquePictureTest, IsOpaqueEverywhere) {
    RgbaPicture picture = ReadPicture(DataPath(GetParam().path));
    ASSERT_GT(picture.width, 0);
    int holes = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            holes += picture.Alpha(x, y) != 255;
        }
    }
    EXPECT_EQ(holes, 0);
}

INSTANTIATE_TEST_SUITE_P(BackgroundsAndPages, OpaquePictureTest,
                         testing::ValuesIn(kOpaquePictures));

TEST(GroundPicture, IsClearAboveTheHillAndSolidUnderTheirFeet) {
    RgbaPicture ground = ReadPicture(DataPath(kGroundPicturePath));
    ASSERT_EQ(ground.width, 640);
    // The characters' feet rest on y 356; grass may rise a few pixels over the surface.
    for (int x = 160; x <= 470; ++x) {
        for (int y = 0; y < 350; ++y) {
            ASSERT_EQ(ground.Alpha(x, y), 0) << "at " << x << "," << y;
        }
        for (int y = 360; y < 480; ++y) {
            ASSERT_EQ(ground.Alpha(x, y), 255) << "at " << x << "," << y;
        }
    }
    // The skies show everywhere above the hill's top, at every x.
    for (int y = 0; y < 340; ++y) {
        for (int x = 0; x < 640; ++x) {
            ASSERT_EQ(ground.Alpha(x, y), 0) << "at " << x << "," << y;
        }
    }
}

// White text needs a dark ground: the mean stays low and almost no pixel is light.
void ExpectDarkBehindWhiteText(const RgbaPicture& picture, int left, int top, int right,
                               int bottom) {
    double sum = 0;
    int light = 0;
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            float luminance = picture.Luminance(x, y);
            sum += luminance;
            light += luminance > 0.35f;
            ++count;
        }
    }
    EXPECT_LT(sum / count, 0.15);
    EXPECT_LT(light, count / 100);
}

TEST(GroundPicture, KeepsTheTextAreaDark) {
    RgbaPicture ground = ReadPicture(DataPath(kGroundPicturePath));
    ASSERT_EQ(ground.width, 640);
    // Conversation texts and the affection label are drawn in white at y 400 to 470.
    ExpectDarkBehindWhiteText(ground, 0, 400, 640, 475);
}

class EndingPictureTest : public testing::TestWithParam<NamedPicture> {};

TEST_P(EndingPictureTest, LeavesTheClosingWordsReadable) {
    RgbaPicture picture = ReadPicture(DataPath(GetParam().path));
    ASSERT_EQ(picture.width, 640);
    // "Congratulations!" is centred and "Too bad..." ends at x 600, both white from y 400.
    ExpectDarkBehindWhiteText(picture, 200, 398, 610, 428);
}

INSTANTIATE_TEST_SUITE_P(BothEndings, EndingPictureTest,
                         testing::Values(NamedPicture{"goodend", kGoodEndingPicturePath},
                                         NamedPicture{"badend2", kBadEndingPicturePath}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
