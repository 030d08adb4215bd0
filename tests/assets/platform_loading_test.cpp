// Every file the game reads loads through the real SDL layer, by the game's own
// Shift_JIS paths, from the data folder as working directory.
#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"
#include "tests/assets/game_asset_paths.h"

namespace {

class PlatformLoadingTest : public testing::Test {
protected:
    // The platform is started once and shared by all tests of the suite, with window and screen
    // mode set beforehand. Each test therefore releases the handles it loads.
    static void SetUpTestSuite() {
        ChangeWindowMode(1);
        SetScreenMode(640, 480, 32, 60);
        ASSERT_EQ(InitializePlatform(), 0);
    }
    static void TearDownTestSuite() { ShutdownPlatform(); }
};

TEST_F(PlatformLoadingTest, LoadsEveryPicture) {
    for (const char* path : kGamePictures) {
        int picture = LoadPicture(path, 0);
        // The message leaves out the first two characters of the path.
        EXPECT_NE(picture, -1) << "picture " << &path[2];
        ReleasePicture(picture);
    }
}

TEST_F(PlatformLoadingTest, CutsEveryStripIntoItsCells) {
    for (const CellStrip& strip : kGameCellStrips) {
        // Prefilled with -1, so a cell the loader never writes is reported as a failure below.
        std::vector<int> cells(strip.cells, -1);
        // The cell count is passed twice, followed by 1, because a strip is a single row.
        EXPECT_EQ(LoadPictureCells(strip.path, strip.cells, strip.cells, 1, strip.cellWidth,
                                   strip.cellHeight, cells.data(), 0),
                  0)
            << "strip " << &strip.path[2];
        for (int cell : cells) {
            EXPECT_NE(cell, -1);
            ReleasePicture(cell);
        }
    }
}

TEST_F(PlatformLoadingTest, LoadsEverySoundClip) {
    for (const char* path : kGameSoundClips) {
        int sound = LoadSoundClip(path, 3, -1);
        // Only the handle is checked; nothing is played.
        EXPECT_NE(sound, -1) << "sound " << &path[2];
        ReleaseSoundClip(sound);
    }
}

TEST_F(PlatformLoadingTest, OpensEveryMusicTrack) {
    for (const char* path : kGameMusicTracks) {
        int music = LoadMusicTrack(path);
        // As with the clips, a handle other than -1 is all that counts as opened.
        EXPECT_NE(music, -1) << "music " << &path[2];
        ReleaseMusicTrack(music);
    }
}

}  // namespace
