/*
 * Drives the night scene to check how the boy steps, how the girl reacts to where he stands, and
 * which frames and positions end the night. Tests place the scene by writing frameCount, positions
 * and the global AffectionLevel directly, then call Update or RunUntil and compare the state,
 * sounds and return value. The key script is indexed by updates run in the test, not by the
 * night's own frame number, so a test that jumps to a later frame has to shift its key presses.
 * The expected values follow float arithmetic, which is why some are a little off whole numbers.
 */
#include <cmath>

#include "game/affection_level.h"
#include "platform/platform.h"
#include "tests/game/night_fixture.h"

namespace {

// Far from any conversation window and from the reaction frame 900.
constexpr int kQuietFrame = 700;

struct StepCase {
    const char* name;
    std::vector<int> keys;
    // From 345, thirty float additions of about -0.1 for left or 0.2 for right give these values.
    // With both keys the two add up to 0.1 a frame, so he ends near 348.
    float expectedX;
};

class Step : public NightTest, public testing::WithParamInterface<StepCase> {};

TEST_P(Step, MovesThirtyFramesInSinglePrecisionThenStands) {
    const StepCase& step = GetParam();
    Keys keys(100);
    for (int key : step.keys) {
        // Held through the whole script, so it is the step timer and not a released key that makes
        // him stand.
        keys.Hold(key, 0, 99);
    }
    RecordingPlatform::SetKeyScript(keys.Build());
    night->frameCount = kQuietFrame;

    // Frames 700 to 729 have run, the thirty that move him, counting the one in which the step
    // began.
    RunUntil(kQuietFrame + 30);
    EXPECT_NEAR(night->boy.x, step.expectedX, 1e-5);
    RunUntil(kQuietFrame + 31);
    EXPECT_EQ(night->boy.velocityX, 0.0f);
    // Still standing until the timer has run out; the next step starts 61 frames on.
    RunUntil(kQuietFrame + 61);
    EXPECT_NEAR(night->boy.x, step.expectedX, 1e-5);
    EXPECT_EQ(night->boyStepTimer, 0);
    // The step began in frame 700 and its timer reached 0 in frame 760, so frame 761 is the first
    // that can begin another and set the timer to 60 again.
    RunUntil(kQuietFrame + 62);
    EXPECT_EQ(night->boyStepTimer, 60);
}

INSTANTIATE_TEST_SUITE_P(Keys, Step,
                         testing::Values(StepCase{"Left", {kKeyLeft}, 341.99982f},
                                         StepCase{"Right", {kKeyRight}, 351.00037f},
                                         StepCase{"Both", {kKeyLeft, kKeyRight}, 348.00018f}),
                         [](const testing::TestParamInfo<StepCase>& info) {
                             return info.param.name;
                         });

TEST_F(NightTest, AHeldKeyStepsEvery61FramesButNeverInAConversation) {
    constexpr int kLast = 1800;
    RecordingPlatform::SetKeyScript(Keys(kLast + 1).Hold(kKeyLeft, 0, kLast).Build());
    std::vector<int> stepsAt;
    while (night->frameCount < kLast) {
        // Read before the update, which moves frameCount on, so the list holds the frame in which
        // the step began.
        int frame = night->frameCount;
        ASSERT_EQ(RunSceneFrame(*night), 0);
        // The timer stands at 60 just after the update that starts a step and counts down from
        // there, so a step is listed once.
        if (night->boyStepTimer == 60) {
            stepsAt.push_back(frame);
        }
    }
    // Frames 61 and 1211 would be the next in rhythm after 0 and 1150, but a conversation holds
    // them back until 601 and 1741.
    EXPECT_EQ(stepsAt,
              (std::vector<int>{0, 601, 662, 723, 784, 845, 906, 967, 1028, 1089, 1150, 1741}));
}

TEST_F(NightTest, AStepBegunBeforeAConversationRunsToItsEnd) {
    // The step moves him in frames 40 to 69, while the test above shows that frame 61 already
    // refuses a new step. The last part of the move therefore falls inside the conversation.
    RecordingPlatform::SetKeyScript(Keys(200).Hold(kKeyLeft, 40).Build());
    RunUntil(100);
    EXPECT_TRUE(night->inConversation);
    EXPECT_NEAR(night->boy.x, 341.99982f, 1e-5);
}

struct ReactionCase {
    const char* name;
    int level;
    // Frames (of the night) at which a step key is pressed, before the reaction at 900.
    std::vector<std::pair<int, int>> presses;
    float girlX;
    // Where she expects him: 345 at first, and after a reaction his x with the fraction dropped,
    // as 351.00037 gives 351.
    int anchor;
    int levelAfter;
    int upSounds;
};

class GirlReaction : public NightTest, public testing::WithParamInterface<ReactionCase> {};

TEST_P(GirlReaction, FollowsHerAffectionOnTheReactionFrame) {
    // Room for exactly two steps before the reaction: one begun at 779 lets the next begin at 779
    // + 61 = 840, whose timer has run out by 900.
    constexpr int kStart = 779;
    const ReactionCase& reaction = GetParam();
    Keys keys(300);
    for (auto [frame, key] : reaction.presses) {
        // Entry 0 of the script belongs to frame 779, so a press at frame 840 is entry 61.
        keys.Hold(key, frame - kStart);
    }
    RecordingPlatform::SetKeyScript(keys.Build());
    night->frameCount = kStart;
    AffectionLevel = reaction.level;

    // Runs well past the reaction so that her own move is over before her position is compared.
    // The 0 says the night has not ended meanwhile.
    ASSERT_EQ(RunUntil(960), 0);
    EXPECT_NEAR(night->girl.x, reaction.girlX, 1e-3);
    EXPECT_EQ(night->girlAnchorX, reaction.anchor);
    EXPECT_EQ(AffectionLevel, reaction.levelAfter);
    EXPECT_EQ(PlaysOf(kAffectionUpSoundPath), reaction.upSounds);
}

// One left step takes him 3.00018 from the anchor and two take him 6.00036. At level 1 the first
// distance makes her back off, at level 2 it takes the second, and at level 5 even that leaves her
// in place. Backing off moves her 2.9 left, and coming closer at level 6 moves her 5.8 right.
INSTANTIATE_TEST_SUITE_P(
    Levels, GirlReaction,
    testing::Values(
        // 341.99982 is more than 3 left of 345: she backs off, and the new anchor 341
        // puts him 0.99982 to its right, so she warms to him in the same frame.
        ReactionCase{"Level1BacksOffThenWarms", 1, {{840, kKeyLeft}}, 262.1f, 341, 2, 1},
        ReactionCase{"Level2OneLeftStepIsNotEnough", 2, {{840, kKeyLeft}}, 265.0f, 345, 2, 0},
        ReactionCase{
            "Level2TwoLeftStepsAre", 2, {{779, kKeyLeft}, {840, kKeyLeft}}, 262.1f, 338, 2, 0},
        ReactionCase{"Level1BoyToTheRightWarms", 1, {{840, kKeyRight}}, 265.0f, 351, 2, 1},
        ReactionCase{"Level5StaysForFifteenPixels",
                     5,
                     {{779, kKeyLeft}, {840, kKeyLeft}},
                     265.0f,
                     345,
                     5,
                     0},
        ReactionCase{"Level6ComesCloserWhateverHeDoes",
                     6,
                     {{779, kKeyLeft}, {840, kKeyLeft}},
                     270.8f,
                     345,
                     6,
                     0}),
    [](const testing::TestParamInfo<ReactionCase>& info) { return info.param.name; });

TEST_F(NightTest, FrameZeroIsAReactionFrameButNothingFires) {
    // The boy starts a step to the right in this very update, yet her timer, anchor and level keep
    // their starting values.
    RecordingPlatform::SetKeyScript(Keys(10).Hold(kKeyRight, 0).Build());
    RunSceneFrame(*night);
    EXPECT_EQ(night->girlStepTimer, 0);
    EXPECT_EQ(night->girlAnchorX, 345);
    EXPECT_EQ(AffectionLevel, 2);
}

struct ClampCase {
    int before;
    int after;
};

class LevelRange : public NightTest, public testing::WithParamInterface<ClampCase> {};

TEST_P(LevelRange, IsRestoredAtTheStartOfUpdate) {
    RecordingPlatform::SetKeyScript(Keys(10).Build());
    // A frame without a reaction, so a changed level can come from the clamp alone.
    night->frameCount = kQuietFrame;
    AffectionLevel = GetParam().before;
    night->Update();
    EXPECT_EQ(AffectionLevel, GetParam().after);
}

// Levels run from 1 to 6. Values outside go to the nearer end, and both ends are kept as they are.
INSTANTIATE_TEST_SUITE_P(Levels, LevelRange,
                         testing::Values(ClampCase{0, 1}, ClampCase{-3, 1}, ClampCase{1, 1},
                                         ClampCase{6, 6}, ClampCase{7, 6}, ClampCase{12, 6}));

struct BoundsCase {
    const char* name;
    float x;
    float y;
    float clampedX;
    float clampedY;
};

class ScreenBounds : public NightTest, public testing::WithParamInterface<BoundsCase> {};

TEST_P(ScreenBounds, HoldTheBoyBeforeHisMove) {
    const BoundsCase& bounds = GetParam();
    // No key is held, so he has no step to add and the clamped position can be compared exactly.
    RecordingPlatform::SetKeyScript(Keys(10).Build());
    night->frameCount = kQuietFrame;
    night->boy.x = bounds.x;
    night->boy.y = bounds.y;
    EXPECT_EQ(night->Update(), 0);
    EXPECT_EQ(night->boy.x, bounds.clampedX);
    EXPECT_EQ(night->boy.y, bounds.clampedY);
}

INSTANTIATE_TEST_SUITE_P(Edges, ScreenBounds,
                         testing::Values(BoundsCase{"Left", -5.0f, 325.0f, 0.0f, 325.0f},
                                         BoundsCase{"Top", 345.0f, -2.0f, 345.0f, 0.0f},
                                         BoundsCase{"Bottom", 345.0f, 500.0f, 345.0f, 480.0f}),
                         [](const testing::TestParamInfo<BoundsCase>& info) {
                             return info.param.name;
                         });

struct EndingCase {
    const char* name;
    int frame;
    int level;
    float boyX;
    float girlX;
    // Given apart from boyX because their distance decides whether she reacts on a reaction frame.
    int anchor;
    int finished;
    int levelAfter;
    int upSounds;
};

class NightEnd : public NightTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(NightEnd, LeavesTheLevelTheEndingWillRead) {
    const EndingCase& ending = GetParam();
    RecordingPlatform::SetKeyScript(Keys(10).Build());
    night->frameCount = ending.frame;
    night->boy.x = ending.boyX;
    night->girl.x = ending.girlX;
    night->girlAnchorX = ending.anchor;
    AffectionLevel = ending.level;

    EXPECT_EQ(night->Update(), ending.finished);
    EXPECT_EQ(AffectionLevel, ending.levelAfter);
    EXPECT_EQ(PlaysOf(kAffectionUpSoundPath), ending.upSounds);
    std::vector<Call> stops = Named(RecordingPlatform::AllCalls(), "StopSoundClip");
    if (ending.finished != 0) {
        // The update that ends the night returns before counting its frame, while one that goes on
        // adds 1.
        EXPECT_EQ(night->frameCount, ending.frame);
        ASSERT_EQ(stops.size(), 1u);
        // The main music is played as a sound clip, so it is stopped with StopSoundClip and not as
        // a music track.
        EXPECT_EQ(stops[0].args[0], HandleLoadedFrom(kMainMusicPath));
    } else {
        EXPECT_EQ(night->frameCount, ending.frame + 1);
        EXPECT_TRUE(stops.empty());
    }
}

// Pairs of rows sit on either side of a limit: a gap of 285 - 265 = 20 is a meeting and 20.01 is
// not, the girl strays at 180 and the boy at 430, and sunrise is frame 7200. A meeting wins over
// sunrise and keeps the level. Frame 7200 is also a reaction frame: with the boy 5 right of the
// anchor at level 1 the warming sound plays, yet the bad ending still leaves level 1.
INSTANTIATE_TEST_SUITE_P(
    Ways, NightEnd,
    testing::Values(EndingCase{"MeetingKeepsTheLevel", 700, 4, 285.0f, 265.0f, 345, 1, 4, 0},
                    EndingCase{"JustApartGoesOn", 700, 4, 285.01f, 265.0f, 345, 0, 4, 0},
                    EndingCase{"MeetingAtSunriseIsAMeeting", 7200, 5, 285.0f, 265.0f, 285, 1, 5, 0},
                    EndingCase{"SunriseIsBad", 7200, 5, 345.0f, 265.0f, 345, 1, 1, 0},
                    EndingCase{"WarmingAtSunriseStillEndsBad", 7200, 1, 350.0f, 265.0f, 345, 1, 1,
                               1},
                    EndingCase{"TheDayBeforeSunriseGoesOn", 7199, 5, 345.0f, 265.0f, 345, 0, 5, 0},
                    EndingCase{"GirlStrays", 700, 5, 345.0f, 180.0f, 345, 1, 1, 0},
                    EndingCase{"GirlNearlyStrays", 700, 5, 345.0f, 180.01f, 345, 0, 5, 0},
                    EndingCase{"BoyStraysAtAnyLevel", 700, 6, 430.0f, 265.0f, 345, 1, 1, 0},
                    EndingCase{"BoyNearlyStrays", 700, 6, 429.99f, 265.0f, 345, 0, 6, 0}),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

}  // namespace
