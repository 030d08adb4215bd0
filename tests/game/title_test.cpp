/*
 * Checks the title scene through the calls it makes on the recording platform: what it loads and
 * in what order, when Enter turns a page or ends the scene, what a page draws, and what is
 * released when the scene is destroyed. Tests that run frames set the key script first, build a
 * Title, run one update per RunSceneFrame and then read the frames back. Update k is recorded in
 * frame k - 1, and the key script counts from 0 as frames do. HandleLoadedFrom giving -1 serves as
 * the sign that a path has not been loaded yet.
 */
#include "screens/title.h"

#include <set>

#include "common/asset_paths.h"
#include "platform/platform.h"
#include "tests/game/recorded_calls.h"

namespace {

class TitleScene : public RecordedRun {};

TEST_F(TitleScene, LoadsItsPicturesSoundAndMusicThenStartsTheMusicLooping) {
    Title title;
    // No update has run: when everything is already here, the constructor alone makes all these
    // calls.
    std::vector<Call> calls = RecordingPlatform::AllCalls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(NamesOf(calls),
              (std::vector<std::string>{"LoadPicture", "LoadPicture", "LoadPicture",
                                        "LoadSoundClip", "LoadMusicTrack", "PlayMusicTrack"}));
    EXPECT_EQ(calls[0].text, kTitlePicturePath);
    EXPECT_EQ(calls[1].text, kInstructionPicture1Path);
    EXPECT_EQ(calls[2].text, kInstructionPicture2Path);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].args, (std::vector<std::int64_t>{0}));
    }
    EXPECT_EQ(calls[3].text, kConfirmSoundPath);
    EXPECT_EQ(calls[3].args, (std::vector<std::int64_t>{3, -1}));
    EXPECT_EQ(calls[4].text, kTitleMusicPath);
    EXPECT_EQ(calls[5].args, (std::vector<std::int64_t>{calls[4].handles[0], kPlayLoop}));
}

struct EnterCase {
    const char* name;
    // Inclusive ranges of Update numbers (1 = the scene's first Update) with Enter held.
    std::vector<std::pair<int, int>> enterHeld;
    // Both the length of the key script and the most updates to run; a scene that finishes stops
    // the run earlier.
    int updates;
    // Updates in which an Enter was accepted, recognised by the confirmation sound.
    std::vector<int> acceptedAt;
    // The update whose frame returned nonzero, or 0 if the scene is still running at the end.
    int finishedAt;
};

class TitleEnter : public RecordedRun, public testing::WithParamInterface<EnterCase> {};

TEST_P(TitleEnter, IsAcceptedOnlyAfterSixtyUpdatesOnEachPage) {
    const EnterCase& enter = GetParam();
    Keys keys(enter.updates);
    for (auto [from, to] : enter.enterHeld) {
        // Updates count from 1 and the script from 0, so Enter held in update 62 is entry 61.
        keys.Hold(kKeyEnter, from - 1, to - 1);
    }
    RecordingPlatform::SetKeyScript(keys.Build());
    Title title;
    int confirmSound = HandleLoadedFrom(kConfirmSoundPath);
    int titleMusic = HandleLoadedFrom(kTitleMusicPath);

    int finishedAt = 0;
    for (int update = 1; update <= enter.updates && finishedAt == 0; ++update) {
        if (RunSceneFrame(title) != 0) {
            finishedAt = update;
        }
    }
    std::vector<int> acceptedAt;
    // Acceptance is read back from the recording, not from the scene's state. A sound played twice
    // in one update would list that update twice and fail the comparison.
    for (int frame = 0; frame < RecordingPlatform::PresentedFrames(); ++frame) {
        for (const Call& play : Named(FrameAt(frame), "PlaySoundClip")) {
            EXPECT_EQ(play.args, (std::vector<std::int64_t>{confirmSound, kPlayOnce, 1}));
            acceptedAt.push_back(frame + 1);
        }
    }
    EXPECT_EQ(acceptedAt, enter.acceptedAt);
    EXPECT_EQ(finishedAt, enter.finishedAt);
    if (finishedAt != 0) {
        std::vector<std::string> last = NamesOf(FrameAt(finishedAt - 1));
        std::vector<std::string> expected = {"IsKeyDown", "StopMusicTrack", "PlaySoundClip",
                                             "ClearScreen"};
        // Guards the iterators below, which take the first four calls of the frame. Later calls of
        // that frame are left unchecked.
        ASSERT_GE(last.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(last.begin(), last.begin() + 4), expected);
        EXPECT_EQ(Named(FrameAt(finishedAt - 1), "StopMusicTrack")[0].args[0], titleMusic);
    }
}

// On the first page update 62 is the earliest that can accept Enter, and after an acceptance the
// next 60 updates are deaf. Held throughout, Enter is therefore taken at 62, 62 + 61 = 123 and 123
// + 61 = 184, the third ending the scene. In the fourth case the key held in 63 to 122 is ignored
// and the tap at 124 counts, one update after the earliest possible.
INSTANTIATE_TEST_SUITE_P(
    Timing, TitleEnter,
    testing::Values(
        EnterCase{"HeldFromTheStart", {{1, 200}}, 200, {62, 123, 184}, 184},
        EnterCase{"HeldOnlyThroughTheFirst61Updates", {{1, 61}}, 300, {}, 0},
        EnterCase{"TapAfterTheGuard", {{62, 62}}, 300, {62}, 0},
        EnterCase{"TapsWithinSixtyUpdatesOfAPageChange",
                  {{62, 62}, {63, 122}, {124, 124}},
                  300,
                  {62, 124},
                  0},
        EnterCase{
            "ThreeSeparatePresses", {{70, 70}, {140, 140}, {250, 250}}, 300, {70, 140, 250}, 250}),
    [](const testing::TestParamInfo<EnterCase>& info) { return info.param.name; });

TEST_F(TitleScene, DrawsStarsOnlyOnTheTitlePageAndInstructionsOverTheTitle) {
    // Entries 61 and 122 are updates 62 and 123, the earliest at which the two page turns can
    // happen.
    RecordingPlatform::SetKeyScript(Keys(200).Hold(kKeyEnter, 61).Hold(kKeyEnter, 122).Build());
    Title title;
    int titlePicture = HandleLoadedFrom(kTitlePicturePath);
    int instructions1 = HandleLoadedFrom(kInstructionPicture1Path);
    int instructions2 = HandleLoadedFrom(kInstructionPicture2Path);
    for (int update = 1; update <= 130; ++update) {
        RunSceneFrame(title);
    }
    auto draws = [](int frame) {
        std::vector<std::vector<std::int64_t>> args;
        for (const Call& draw : Named(FrameAt(frame), "DrawPicture")) {
            args.push_back(draw.args);
        }
        return args;
    };
    int firstStarCell = CellsLoadedFrom(kStarStripPath)[0];
    // Update 47 makes the fourth star, drawn over the title picture.
    std::vector<std::vector<std::int64_t>> page0 = draws(46);
    // Just the title picture and one star: the star of update 32 was last drawn in 40, and the
    // shooting star of update 2 in 30, with the next not due until 82.
    ASSERT_EQ(page0.size(), 2u);
    EXPECT_EQ(page0[0], (std::vector<std::int64_t>{0, 0, titlePicture, 0}));
    // A star in its first update has age 1, which uses cell 0 of the strip.
    EXPECT_EQ(page0[1][2], firstStarCell);
    EXPECT_EQ(page0[1][3], 1);
    // Update 62 turns the page: the star made in that update lives on but is not drawn.
    EXPECT_EQ(draws(61), (std::vector<std::vector<std::int64_t>>{{0, 0, titlePicture, 0},
                                                                 {0, 0, instructions1, 0}}));
    // The second instructions replace the first and are not laid over them; the title picture is
    // still drawn underneath.
    EXPECT_EQ(draws(122), (std::vector<std::vector<std::int64_t>>{{0, 0, titlePicture, 0},
                                                                  {0, 0, instructions2, 0}}));
}

// A page on a slow network fetches the instructions' pictures and the title's music after
// the title's picture. Enter on the title before they are here is heard, then the title
// waits under a line of how much has come, deaf to Enter, and turns the page and starts its
// music once they have arrived.
TEST_F(TitleScene, APageTurnedBeforeItsPicturesAreHereWaitsUnderALineThenTurns) {
    // Fixes the language, since the expected line below is the English one.
    SetLanguage("en");
    RecordingPlatform::SetTitlePagesPercent(40);
    // Enter is held from update 62 to update 141, past the last update this test runs. If the
    // waiting title still listened, it would accept again at 123 and the count of confirmation
    // sounds would show it.
    RecordingPlatform::SetKeyScript(Keys(200).Hold(kKeyEnter, 61, 140).Build());
    Title title;
    EXPECT_EQ(HandleLoadedFrom(kInstructionPicture1Path), -1);
    EXPECT_EQ(HandleLoadedFrom(kInstructionPicture2Path), -1);
    EXPECT_EQ(HandleLoadedFrom(kTitleMusicPath), -1);
    // Nor is the confirmation sound decoded before the first frame, which it would delay.
    EXPECT_EQ(HandleLoadedFrom(kConfirmSoundPath), -1);
    RunSceneFrame(title);
    EXPECT_EQ(HandleLoadedFrom(kConfirmSoundPath), -1);
    for (int update = 2; update <= 130; ++update) {
        RunSceneFrame(title);
    }
    std::vector<Call> confirmations = Named(RecordingPlatform::AllCalls(), "PlaySoundClip");
    ASSERT_EQ(confirmations.size(), 1u);
    EXPECT_EQ(confirmations[0].args[0], HandleLoadedFrom(kConfirmSoundPath));
    // Frame 1 is the second update, so the sound is decoded well before the earliest Enter that
    // could need it.
    EXPECT_EQ(Named(FrameAt(1), "LoadSoundClip").size(), 1u);
    std::vector<Call> lines = Named(FrameAt(129), "DrawFormattedText");
    ASSERT_EQ(lines.size(), 1u);
    // The test's own literals are the game's Shift_JIS; the English line is UTF-8.
    const std::string line(
        reinterpret_cast<const char*>(u8"The instructions are still on their way… 40 %"));
    EXPECT_EQ(lines[0].text, line);
    // The line is also spoken, as a single piece with the same text as the one drawn.
    EXPECT_EQ(RecordingPlatform::SpokenLines().back().pieces, std::vector<std::string>{line});

    // Once here, they are loaded a piece an update, the page turning with the last.
    RecordingPlatform::SetTitlePagesPercent(100);
    // Update 131 loads the first instructions and nothing further of what is awaited.
    RunSceneFrame(title);
    int instructions1 = HandleLoadedFrom(kInstructionPicture1Path);
    EXPECT_NE(instructions1, -1);
    EXPECT_EQ(HandleLoadedFrom(kInstructionPicture2Path), -1);
    RunSceneFrame(title);
    EXPECT_NE(HandleLoadedFrom(kInstructionPicture2Path), -1);
    EXPECT_EQ(HandleLoadedFrom(kTitleMusicPath), -1);
    // Both pictures are here after update 132, but the music is not, so the waiting line is still
    // drawn.
    EXPECT_EQ(Named(FrameAt(131), "DrawFormattedText").size(), 1u);
    // Update 133 loads the music, and in that same update the page turns, the line disappears and
    // the music starts.
    RunSceneFrame(title);
    std::vector<Call> draws = Named(FrameAt(132), "DrawPicture");
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[1].args, (std::vector<std::int64_t>{0, 0, instructions1, 0}));
    EXPECT_TRUE(Named(FrameAt(132), "DrawFormattedText").empty());
    std::vector<Call> music = Named(FrameAt(132), "PlayMusicTrack");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].args,
              (std::vector<std::int64_t>{HandleLoadedFrom(kTitleMusicPath), kPlayLoop}));
    // Still the one sound from update 62: the delayed turn makes none of its own, and the held
    // Enter has not been accepted again.
    EXPECT_EQ(Named(RecordingPlatform::AllCalls(), "PlaySoundClip").size(), 1u);
}

// Left before the rest has all come, the title releases just what it loaded.
TEST_F(TitleScene, LeftHalfwayThroughItsLoadsReleasesWhatItLoaded) {
    // One percent short is enough to keep the constructor and the first update from loading the
    // rest.
    RecordingPlatform::SetTitlePagesPercent(100 - 1);
    RecordingPlatform::SetKeyScript(Keys(10).Build());
    {
        Title title;
        RunSceneFrame(title);
        RecordingPlatform::SetTitlePagesPercent(100);
        RunSceneFrame(title);
        RunSceneFrame(title);
        // These two assertions pin the halfway state, second picture loaded and music not, before
        // the scene is destroyed. Without them the release checks could pass on a scene that had
        // loaded everything or nothing.
        ASSERT_NE(HandleLoadedFrom(kInstructionPicture2Path), -1);
        ASSERT_EQ(HandleLoadedFrom(kTitleMusicPath), -1);
    }
    EXPECT_EQ(RecordingPlatform::LiveHandles(), SharedStarCells());
    // A track that was not loaded must not be released either, so the destructor may not pass on
    // an unset handle.
    EXPECT_TRUE(Named(RecordingPlatform::AllCalls(), "ReleaseMusicTrack").empty());
}

TEST_F(TitleScene, LeftBeforeItsFirstUpdateReleasesWhatItLoaded) {
    RecordingPlatform::SetTitlePagesPercent(0);
    { Title title; }
    // The title's own picture is released even though no update ran. The sound waits for a later
    // update in this case, so there is no clip to release.
    EXPECT_EQ(RecordingPlatform::LiveHandles(), SharedStarCells());
    EXPECT_TRUE(Named(RecordingPlatform::AllCalls(), "ReleaseSoundClip").empty());
}

TEST_F(TitleScene, ReleasesEverythingItLoadedButTheSharedStarCells) {
    RecordingPlatform::SetKeyScript(Keys(100).Build());
    {
        Title title;
        for (int update = 1; update <= 100; ++update) {
            RunSceneFrame(title);
        }
    }
    // Four star cells and eight shooting star cells. Checking the count first keeps the next
    // comparison from passing on two empty lists.
    ASSERT_EQ(SharedStarCells().size(), 12u);
    EXPECT_EQ(RecordingPlatform::LiveHandles(), SharedStarCells());
    // Live handles alone would not reveal a second release of the same clip or track, so the calls
    // are counted too.
    EXPECT_EQ(Named(RecordingPlatform::AllCalls(), "ReleaseSoundClip").size(), 1u);
    EXPECT_EQ(Named(RecordingPlatform::AllCalls(), "ReleaseMusicTrack").size(), 1u);
}

}  // namespace
