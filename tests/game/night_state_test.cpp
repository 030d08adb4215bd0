/*
 * Checks what Scene_Game does at both ends of its life, and that it runs on after a failed load.
 * Each test begins with an emptied recording and builds a scene, whose constructor makes the load
 * calls; it then compares the recorded calls or the scene's fields with fixed values. Only the
 * last test runs frames, so only that one supplies a key script.
 */
#include "common/asset_paths.h"
#include "game/affection_level.h"
#include "game/scene_game.h"
#include "platform/platform.h"
#include "tests/game/recorded_calls.h"

namespace {

class NightState : public RecordedRun {};

TEST_F(NightState, LoadsEverythingAndStartsTheMusicBeforeTheFont) {
    Scene_Game night;
    std::vector<Call> calls = RecordingPlatform::AllCalls();
    std::vector<std::pair<std::string, std::string>> expected = {
        {"LoadPicture", kNightSkyPicturePath},
        {"LoadPicture", kDawnSkyPicturePath},
        {"LoadPicture", kGroundPicturePath},
        {"LoadPictureCells", kBoyLeftStripPath},
        {"LoadPictureCells", kBoyRightStripPath},
        {"LoadPictureCells", kGirlLeftStripPath},
        {"LoadPictureCells", kGirlRightStripPath},
        {"LoadSoundClip", kMainMusicPath},
        {"LoadSoundClip", kAffectionUpSoundPath},
        {"LoadSoundClip", kAffectionDownSoundPath},
        {"LoadSoundClip", kReplyMoveSoundPath},
        {"LoadSoundClip", kReplyConfirmSoundPath},
        {"PlaySoundClip", ""},
        {"CreateFontToHandle", "MS Gothic"},
    };
    // The sizes must match before the loop, which indexes both lists with the same i; ASSERT stops
    // the test here if they differ.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].name, expected[i].first) << i;
        EXPECT_EQ(calls[i].text, expected[i].second) << i;
    }
    EXPECT_EQ(calls[0].args, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(calls[3].args, (std::vector<std::int64_t>{4, 4, 1, 32, 32, 0}));
    EXPECT_EQ(calls[5].args, (std::vector<std::int64_t>{2, 2, 1, 32, 32, 0}));
    EXPECT_EQ(calls[7].args, (std::vector<std::int64_t>{3, -1}));
    // The handle played is the one the scene keeps in mainMusic, which ties this call to the
    // scene's own field.
    EXPECT_EQ(calls[12].args, (std::vector<std::int64_t>{night.mainMusic, kPlayLoop, 1}));
    EXPECT_EQ(calls[13].args, (std::vector<std::int64_t>{18, 4, -1, -1, -1, 0, -1}));
}

TEST_F(NightState, EveryNightStartsFromTheSameValuesWhateverTheLastOneLeft) {
    // The global level is spoiled before each night is built, so the 2 below can only come from
    // the constructor; 1, 6 and 0 all differ from it.
    for (int levelLeft : {1, 6, 0}) {
        AffectionLevel = levelLeft;
        Scene_Game night;
        EXPECT_EQ(AffectionLevel, 2);
        EXPECT_EQ(night.frameCount, 0);
        EXPECT_EQ(night.selectedReply, 1);
        EXPECT_EQ(night.boyStepTimer, 0);
        EXPECT_EQ(night.girlStepTimer, 0);
        EXPECT_EQ(night.girlAnchorX, 345);
        EXPECT_FALSE(night.inConversation);
        EXPECT_EQ(night.boy.x, 345.0f);
        EXPECT_EQ(night.boy.y, 325.0f);
        EXPECT_EQ(night.boy.velocityX, 0.0f);
        EXPECT_EQ(night.boy.radius, 10.0f);
        EXPECT_EQ(night.girl.x, 265.0f);
        EXPECT_EQ(night.girl.y, 325.0f);
        EXPECT_EQ(night.girl.velocityX, 0.0f);
        EXPECT_EQ(night.girl.radius, 10.0f);
    }
}

TEST_F(NightState, ReleasesEveryPictureCellSoundAndTheFontWhenItEnds) {
    { Scene_Game night; }
    // The inner block has already destroyed the scene, so its releases are in the recording by
    // now.
    EXPECT_TRUE(RecordingPlatform::LiveHandles().empty());
    std::vector<Call> calls = RecordingPlatform::AllCalls();
    // Three whole pictures, then each cell on its own: four for each boy strip and two for each
    // girl strip, 15 in all.
    EXPECT_EQ(Named(calls, "ReleasePicture").size(), 3u + 4u + 4u + 2u + 2u);
    EXPECT_EQ(Named(calls, "ReleaseSoundClip").size(), 5u);
    EXPECT_EQ(Named(calls, "ReleaseFont").size(), 1u);
}

TEST_F(NightState, RunsOnWithoutAPictureThatFailedToLoad) {
    // Has to come before the scene is built, because the constructor does the loading.
    RecordingPlatform::MarkMissing(kBoyLeftStripPath);
    RecordingPlatform::SetKeyScript(Keys(5).Build());
    Scene_Game night;
    for (int cell : night.boyLeftCells) {
        EXPECT_EQ(cell, -1);
    }
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(RunSceneFrame(night), 0);
    }
    EXPECT_EQ(night.frameCount, 5);
}

}  // namespace
