/*
 * Checks the ending scene from construction to destruction by reading back what it asked of the
 * platform. AffectionLevel has to be set before a Result is built, since the constructor already
 * picks the music; a test that leaves it alone gets the fresh run's 2, a bad ending. Frames
 * advance with RunSceneFrame, one per update, and FrameAt counts from 0, so update n is read as
 * FrameAt(n - 1).
 */
#include "screens/result.h"

#include <set>

#include "common/asset_paths.h"
#include "game/affection_level.h"
#include "platform/platform.h"
#include "tests/game/recorded_calls.h"

namespace {

class ResultScene : public RecordedRun {};

TEST_F(ResultScene, LoadsBothEndingsAndTheFontBeforeStartingOneMusic) {
    AffectionLevel = 3;
    Result ending;
    std::vector<Call> calls = RecordingPlatform::AllCalls();
    // Both endings are loaded whatever the level, yet only one track is played. No star cells
    // appear here: they are not loaded by the constructor.
    EXPECT_EQ(NamesOf(calls),
              (std::vector<std::string>{"LoadPicture", "LoadPicture", "LoadMusicTrack",
                                        "LoadMusicTrack", "CreateFontToHandle", "PlayMusicTrack"}));
    EXPECT_EQ(calls[0].text, kGoodEndingPicturePath);
    EXPECT_EQ(calls[0].args, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(calls[1].text, kBadEndingPicturePath);
    EXPECT_EQ(calls[2].text, kGoodEndingMusicPath);
    EXPECT_EQ(calls[3].text, kBadEndingMusicPath);
    EXPECT_EQ(calls[4].text, "Yu Gothic");
    EXPECT_EQ(calls[4].args, (std::vector<std::int64_t>{20, 1, -1, -1, -1, 0, -1}));
}

struct EndingCase {
    const char* name;
    int level;
    bool good;
    int measuredWidth;
    // The left edge the text must get for that width. The good cases fit 320 - width / 2 in whole
    // numbers, so 151 and 150 both give 245; the bad ones fit 600 - width, so 90 gives 510 and 91
    // gives 509.
    int expectedLeft;
};

class Ending : public RecordedRun, public testing::WithParamInterface<EndingCase> {};

TEST_P(Ending, FollowsTheLevelWithItsPictureMusicAndPlacedText) {
    const EndingCase& ending = GetParam();
    const char* text = ending.good ? "Congratulations!" : "Too bad...";
    // The recording answers the scene's width query with this number, so the expected position
    // does not hang on a real font.
    RecordingPlatform::SetStringWidth(text, ending.measuredWidth);
    RecordingPlatform::SetKeyScript(Keys(30).Build());
    AffectionLevel = ending.level;
    Result scene;
    // The ending is chosen once; the level changing later does not matter.
    AffectionLevel = ending.good ? 1 : 6;

    int picture = HandleLoadedFrom(ending.good ? kGoodEndingPicturePath : kBadEndingPicturePath);
    int music = HandleLoadedFrom(ending.good ? kGoodEndingMusicPath : kBadEndingMusicPath);
    int font = HandleLoadedFrom("Yu Gothic");
    std::vector<Call> plays = Named(RecordingPlatform::AllCalls(), "PlayMusicTrack");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].args, (std::vector<std::int64_t>{music, kPlayLoop}));

    for (int update = 1; update <= 20; ++update) {
        RunSceneFrame(scene);
    }
    // Update 2 has the first particles; the text is drawn over them.
    const Frame& frame = FrameAt(1);
    std::vector<Call> draws = Named(frame, "DrawPicture");
    // The background and two particles; the background must be the first, or it would cover them.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].args, (std::vector<std::int64_t>{0, 0, picture, 0}));
    std::vector<Call> widths = Named(frame, "GetStringWidthWithFont");
    ASSERT_EQ(widths.size(), 1u);
    EXPECT_EQ(widths[0].text, text);
    // The length passed is the text's size without its closing null: 16 for "Congratulations!", 10
    // for "Too bad...".
    EXPECT_EQ(widths[0].args, (std::vector<std::int64_t>{
                                  static_cast<std::int64_t>(std::string(text).size()), font, 0}));
    // Last but one in the frame, so just a single call may follow the text.
    ASSERT_EQ(frame[frame.size() - 2].name, "DrawStringWithFont");
    EXPECT_EQ(frame[frame.size() - 2].text, text);
    EXPECT_EQ(frame[frame.size() - 2].args,
              (std::vector<std::int64_t>{ending.expectedLeft, 400,
                                         RecordingPlatform::ColorOf(255, 255, 255), font, 0, 0}));
}

// Levels 5 and 4 stand on either side of the line between the endings. Each ending gets an odd and
// an even width, to pin down how its position is rounded.
INSTANTIATE_TEST_SUITE_P(Levels, Ending,
                         testing::Values(EndingCase{"Level6", 6, true, 151, 245},
                                         EndingCase{"Level5", 5, true, 150, 245},
                                         EndingCase{"Level4", 4, false, 90, 510},
                                         EndingCase{"Level1", 1, false, 91, 509}),
                         [](const testing::TestParamInfo<EndingCase>& info) {
                             return info.param.name;
                         });

TEST_F(ResultScene, FirstPictureBeforeAnyUpdateHasNoParticles) {
    Result ending;
    // Draw is called directly, without RunSceneFrame, so no update has run and the background is
    // the only picture.
    ending.Draw();
    std::vector<Call> draws = Named(RecordingPlatform::AllCalls(), "DrawPicture");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].args[2], HandleLoadedFrom(kBadEndingPicturePath));
    EXPECT_EQ(Named(RecordingPlatform::AllCalls(), "DrawStringWithFont").size(), 1u);
}

TEST_F(ResultScene, AcceptsEnterHeldFromTheStartInItsUpdate121AndStopsBothMusics) {
    RecordingPlatform::SetKeyScript(Keys(200).Hold(kKeyEnter, 0, 199).Build());
    AffectionLevel = 5;
    Result ending;
    int finishedAt = 0;
    // Stops at the first update that returns nonzero; finishedAt stays 0 if none of the 200 does,
    // and the check below then fails.
    for (int update = 1; update <= 200 && finishedAt == 0; ++update) {
        if (RunSceneFrame(ending) != 0) {
            finishedAt = update;
        }
    }
    EXPECT_EQ(finishedAt, 121);
    std::vector<Call> stops = Named(RecordingPlatform::AllCalls(), "StopMusicTrack");
    // Both tracks are stopped, the good one first, although only one was ever started.
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0].args[0], HandleLoadedFrom(kGoodEndingMusicPath));
    EXPECT_EQ(stops[1].args[0], HandleLoadedFrom(kBadEndingMusicPath));
    // Frame 120 is update 121, the one that finishes: it reads the key and then stops the music
    // before anything else.
    std::vector<std::string> last = NamesOf(FrameAt(120));
    EXPECT_EQ(std::vector<std::string>(last.begin(), last.begin() + 3),
              (std::vector<std::string>{"IsKeyDown", "StopMusicTrack", "StopMusicTrack"}));
}

TEST_F(ResultScene, ReleasesEverythingItLoadedButTheSharedStarCells) {
    RecordingPlatform::SetKeyScript(Keys(100).Build());
    {
        Result ending;
        for (int update = 1; update <= 100; ++update) {
            RunSceneFrame(ending);
        }
    }
    // Makes sure the star cells really were loaded during the updates; with none loaded, the next
    // line could pass by comparing two empty sets.
    ASSERT_EQ(SharedStarCells().size(), 12u);
    EXPECT_EQ(RecordingPlatform::LiveHandles(), SharedStarCells());
    EXPECT_EQ(Named(RecordingPlatform::AllCalls(), "ReleaseFont").size(), 1u);
    EXPECT_EQ(Named(RecordingPlatform::AllCalls(), "ReleaseMusicTrack").size(), 2u);
}

}  // namespace
