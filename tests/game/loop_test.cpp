/*
 * Checks the main loop and the switch between scenes through the order of the recorded platform
 * calls. RunGame plays a key script to its end, and FrameAt then gives the calls of one frame,
 * with the teardown in the last. Two tests go below RunGame to ReplaceFinishedScene, and one
 * drives StartPlatform and RunFrame by hand so that it can change the platform between frames. The
 * order matters throughout: Escape is read before scene code, and a finished scene lets go of its
 * resources before the next one loads.
 */
#include <memory>
#include <typeinfo>

#include "common/asset_paths.h"
#include "game/scene_game.h"
#include "platform/platform.h"
#include "screens/result.h"
#include "screens/title.h"
#include "screens/waiting_for_night.h"
#include "shell/game_main.h"
#include "shell/scene_cycle.h"
#include "tests/game/recorded_calls.h"

namespace {

// Enter held from the start finishes the title in its 184th Update, frame 183.
constexpr int kTitleFinishFrame = 183;

class FrameLoop : public RecordedRun {};

TEST_F(FrameLoop, StartsThePlatformInAWindowBeforeBuildingTheTitle) {
    RecordingPlatform::SetKeyScript(Keys(1).Build());
    EXPECT_EQ(RunGame(), 0);

    std::vector<Call> calls = RecordingPlatform::AllCalls();
    // Enough calls for the indexed checks below; the script of one frame is there only to let the
    // game end.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0].name, "ChangeWindowMode");
    EXPECT_EQ(calls[0].args, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(calls[1].name, "SetScreenMode");
    EXPECT_EQ(calls[1].args, (std::vector<std::int64_t>{640, 480, 32, 60}));
    EXPECT_EQ(calls[2].name, "InitializePlatform");
    EXPECT_EQ(calls[3].name, "SetDrawTarget");
    EXPECT_EQ(calls[3].args, (std::vector<std::int64_t>{kBackScreen}));
    EXPECT_EQ(calls[4].name, "LoadPicture");
    EXPECT_EQ(calls[4].text, kTitlePicturePath);
    EXPECT_EQ(calls.back().name, "ShutdownPlatform");
}

TEST_F(FrameLoop, EndsWithMinusOneAndNothingElseWhenThePlatformCannotStart) {
    RecordingPlatform::FailInitialize();
    // Ten frames are on offer and none is used: the list below ends at the failed start, without
    // even a ShutdownPlatform.
    RecordingPlatform::SetKeyScript(Keys(10).Build());
    EXPECT_EQ(RunGame(), -1);
    EXPECT_EQ(
        NamesOf(RecordingPlatform::AllCalls()),
        (std::vector<std::string>{"ChangeWindowMode", "SetScreenMode", "InitializePlatform"}));
}

TEST_F(FrameLoop, RunsMessagesEscapeUpdateClearDrawPresentInThatOrder) {
    RecordingPlatform::SetKeyScript(Keys(3).Build());
    RunGame();

    // The second frame of a title: no loads, no particles yet, just the loop's skeleton.
    const Frame& frame = FrameAt(1);
    std::vector<std::string> expected = {"ProcessWindowMessages", "IsKeyDown",        "IsKeyDown",
                                         "LoadPictureCells",      "LoadPictureCells", "ClearScreen",
                                         "DrawPicture",           "DrawPicture",      "DrawPicture",
                                         "PresentScreen"};
    EXPECT_EQ(NamesOf(frame), expected);
    // The first key read is the loop's own Escape check and the second belongs to the title's
    // Update, so the loop asks first.
    EXPECT_EQ(frame[1].args, (std::vector<std::int64_t>{kKeyEscape}));
    EXPECT_EQ(frame[2].args, (std::vector<std::int64_t>{kKeyEnter}));
}

TEST_F(FrameLoop, ClosingTheWindowEndsWithZeroAfterTheFrameInProgressIsPresented) {
    RecordingPlatform::SetKeyScript(Keys(5).Build());
    EXPECT_EQ(RunGame(), 0);
    // Frames 0 to 4 are presented. Frame 5 then holds the message call that reports the closed
    // window, followed by the teardown.
    EXPECT_EQ(RecordingPlatform::PresentedFrames(), 5);

    const Frame& after = FrameAt(5);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front().name, "ProcessWindowMessages");
    EXPECT_EQ(after.back().name, "ShutdownPlatform");
    // No key read means that the loop stopped at the window message, before its Escape check.
    EXPECT_TRUE(Named(after, "IsKeyDown").empty());
    EXPECT_TRUE(Named(after, "ClearScreen").empty());
}

struct EscapeCase {
    const char* name;
    int escapeFrame;
    bool enterHeld;
};

class EscapeKey : public RecordedRun, public testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeKey, EndsTheLoopBeforeAnySceneCodeRunsInItsFrame) {
    const EscapeCase& escape = GetParam();
    // The script runs on for ten frames after Escape is pressed, so the loop cannot have ended
    // because the window closed.
    Keys keys(escape.escapeFrame + 10);
    keys.Hold(kKeyEscape, escape.escapeFrame, escape.escapeFrame + 9);
    // With Enter held from the start, the title would finish in the very frame of the Escape, so
    // the checks below show that Escape wins over the scene switch.
    if (escape.enterHeld) {
        keys.Hold(kKeyEnter, 0, escape.escapeFrame + 9);
    }
    RecordingPlatform::SetKeyScript(keys.Build());
    EXPECT_EQ(RunGame(), 0);

    // The Escape frame itself is not presented, so the count equals its number: none for frame 0,
    // and 183 for frame 183.
    EXPECT_EQ(RecordingPlatform::PresentedFrames(), escape.escapeFrame);
    const Frame& last = FrameAt(escape.escapeFrame);
    std::vector<Call> keyReads = Named(last, "IsKeyDown");
    // One read is the loop's Escape check; a scene Update would have added its own.
    ASSERT_EQ(keyReads.size(), 1u);
    EXPECT_EQ(keyReads[0].args[0], kKeyEscape);
    EXPECT_TRUE(Named(last, "StopMusicTrack").empty());
    EXPECT_TRUE(Named(last, "PlaySoundClip").empty());
    EXPECT_TRUE(Named(last, "ClearScreen").empty());
    EXPECT_EQ(HandleLoadedFrom(kNightSkyPicturePath), -1);
    EXPECT_EQ(last.back().name, "ShutdownPlatform");
}

INSTANTIATE_TEST_SUITE_P(
    Frames, EscapeKey,
    testing::Values(EscapeCase{"HeldWhenTheWindowOpens", 0, false},
                    EscapeCase{"HeldInTheFrameThatWouldFinishTheTitle", kTitleFinishFrame, true}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

TEST_F(FrameLoop, DrawsTheNewSceneInTheFrameOfTheSwitchBeforeItsFirstUpdate) {
    RecordingPlatform::SetKeyScript(
        Keys(kTitleFinishFrame + 2).Hold(kKeyEnter, 0, kTitleFinishFrame).Build());
    RunGame();

    const Frame& switchFrame = FrameAt(kTitleFinishFrame);
    std::vector<Call> calls(switchFrame.begin(), switchFrame.end());
    int titleMusic = HandleLoadedFrom(kTitleMusicPath);
    int nightSky = HandleLoadedFrom(kNightSkyPicturePath);
    ASSERT_NE(nightSky, -1);

    int stopTitleMusic = -1;
    int releaseTitleMusic = -1;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // Stop and release carry just the handle, so comparing the whole argument list picks out
        // the calls about the title's music.
        if (calls[i].args == std::vector<std::int64_t>{titleMusic}) {
            if (calls[i].name == "StopMusicTrack") {
                stopTitleMusic = static_cast<int>(i);
            }
            if (calls[i].name == "ReleaseMusicTrack") {
                releaseTitleMusic = static_cast<int>(i);
            }
        }
    }
    // No separate check for -1 is needed: a missing load would fail the comparison with the
    // release below.
    int loadNightSky = IndexOf(calls, "LoadPicture", kNightSkyPicturePath);
    int clear = IndexOf(calls, "ClearScreen", "");
    ASSERT_NE(stopTitleMusic, -1);
    ASSERT_NE(releaseTitleMusic, -1);
    EXPECT_LT(stopTitleMusic, releaseTitleMusic);
    EXPECT_LT(releaseTitleMusic, loadNightSky);
    EXPECT_LT(loadNightSky, clear);

    // The night's first picture, drawn at frame 0 with no dawn, and no night Update yet.
    ASSERT_LT(clear + 1, static_cast<int>(calls.size()));
    EXPECT_EQ(calls[clear + 1].name, "DrawPicture");
    EXPECT_EQ(calls[clear + 1].args, (std::vector<std::int64_t>{0, 0, nightSky, 1}));
    std::vector<Call> blends = Named(switchFrame, "SetBlendMode");
    ASSERT_FALSE(blends.empty());
    EXPECT_EQ(blends[0].args, (std::vector<std::int64_t>{kBlendAlpha, 0}));

    // The night's own Update reads the arrows from the next frame on.
    std::vector<Call> nextKeys = Named(FrameAt(kTitleFinishFrame + 1), "IsKeyDown");
    // The first read is the loop's Escape and the second is the scene's, so two are needed.
    ASSERT_GE(nextKeys.size(), 2u);
    EXPECT_EQ(nextKeys[1].args[0], kKeyLeft);
}

struct SwitchCase {
    const char* name;
    // A function, so the scene is built inside the test, once the fixture has set up the
    // recording.
    std::unique_ptr<Scene> (*build)();
    // A reference is enough because type_info objects live until the program ends.
    const std::type_info& next;
    const char* firstLoadOfNext;
    // What the layer is told once the next scene is built.
    int nightUnderWay;
};

class SceneCycle : public RecordedRun, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SceneCycle, DestroysTheFinishedSceneBeforeBuildingItsSuccessor) {
    const SwitchCase& step = GetParam();
    std::unique_ptr<Scene> finished = step.build();
    // Told the opposite first, so that every case shows the switch telling the layer.
    MarkNightUnderWay(step.nightUnderWay == 0 ? 1 : 0);
    // Taken after the finished scene is built, so that its own loads are not counted as part of
    // the switch.
    std::size_t callsBefore = RecordingPlatform::AllCalls().size();

    // Ownership moves in, which lets the function destroy the old scene before it builds the next.
    std::unique_ptr<Scene> next = ReplaceFinishedScene(std::move(finished));
    ASSERT_NE(next, nullptr);
    // typeid of a reference to a polymorphic class gives the class of the object itself, not
    // Scene.
    const Scene& nextScene = *next;
    EXPECT_EQ(typeid(nextScene), step.next);

    std::vector<Call> all = RecordingPlatform::AllCalls();
    std::vector<Call> switchCalls(all.begin() + static_cast<std::ptrdiff_t>(callsBefore),
                                  all.end());
    ASSERT_FALSE(switchCalls.empty());
    // rfind with position 0 matches only at the start, so this is a test for the prefix.
    EXPECT_EQ(switchCalls.front().name.rfind("Release", 0), 0u) << switchCalls.front().name;
    int firstLoad = -1;
    int lastRelease = -1;
    for (std::size_t i = 0; i < switchCalls.size(); ++i) {
        const std::string& name = switchCalls[i].name;
        if (name.rfind("Release", 0) == 0) {
            lastRelease = static_cast<int>(i);
        }
        if (firstLoad == -1 && (name.rfind("Load", 0) == 0 || name == "CreateFontToHandle")) {
            firstLoad = static_cast<int>(i);
            EXPECT_EQ(switchCalls[i].text, step.firstLoadOfNext);
        }
    }
    // Also fails when nothing was loaded: firstLoad is then still -1, below any release index.
    EXPECT_LT(lastRelease, firstLoad);
    EXPECT_EQ(RecordingPlatform::NightUnderWay(), step.nightUnderWay);
}

INSTANTIATE_TEST_SUITE_P(
    Order, SceneCycle,
    testing::Values(SwitchCase{"TitleToNight", [] { return std::unique_ptr<Scene>(new Title); },
                               typeid(Scene_Game), kNightSkyPicturePath, 1},
                    SwitchCase{"NightToEnding",
                               [] { return std::unique_ptr<Scene>(new Scene_Game); },
                               typeid(Result), kGoodEndingPicturePath, 0},
                    SwitchCase{"EndingToTitle", [] { return std::unique_ptr<Scene>(new Result); },
                               typeid(Title), kTitlePicturePath, 0}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

// A page on a slow network may still be fetching the night's files when the title ends:
// the night waits under the stars with a line of how much has come, Escape and the window
// still answered by the loop, and starts in the frame they are all here.
TEST_F(FrameLoop, TheNightWaitsForItsFilesWithALineAndStartsOnceTheyAreHere) {
    SetLanguage("en");
    RecordingPlatform::SetNightFilesPercent(40);
    RecordingPlatform::SetKeyScript(
        Keys(kTitleFinishFrame + 10).Hold(kKeyEnter, 0, kTitleFinishFrame).Build());
    ASSERT_TRUE(StartPlatform());
    std::unique_ptr<Scene> current = std::make_unique<Title>();
    // Frame 183 ends the title, and three more frames pass while the files are incomplete. The
    // script is longer than that, so the window stays open.
    for (int frame = 0; frame <= kTitleFinishFrame + 3; ++frame) {
        // RunFrame gets the pointer itself and replaces the scene through it, so current must be
        // read again after the loop.
        ASSERT_TRUE(RunFrame(current));
    }
    const Scene& waiting = *current;
    EXPECT_EQ(typeid(waiting), typeid(WaitingForNight));
    EXPECT_EQ(HandleLoadedFrom(kNightSkyPicturePath), -1);
    // Waiting does not count as the night; the layer is told only when the night is built.
    EXPECT_EQ(RecordingPlatform::NightUnderWay(), 0);
    std::vector<Call> lines = Named(FrameAt(kTitleFinishFrame + 3), "DrawFormattedText");
    ASSERT_EQ(lines.size(), 1u);
    // The test's own literals are the game's Shift_JIS; the English line is UTF-8.
    const std::string line(reinterpret_cast<const char*>(u8"The night is still on its way… 40 %"));
    EXPECT_EQ(lines[0].text, line);
    ASSERT_FALSE(RecordingPlatform::SpokenLines().empty());
    // The line is spoken as well as drawn, with the same words.
    EXPECT_EQ(RecordingPlatform::SpokenLines().back().pieces, std::vector<std::string>{line});

    RecordingPlatform::SetNightFilesPercent(100);
    // A single frame has to be enough to see the files complete and change to the night.
    ASSERT_TRUE(RunFrame(current));
    const Scene& night = *current;
    EXPECT_EQ(typeid(night), typeid(Scene_Game));
    EXPECT_NE(HandleLoadedFrom(kNightSkyPicturePath), -1);
    EXPECT_EQ(RecordingPlatform::NightUnderWay(), 1);
}

// A scene that merely derives from Title is not a Title as far as the cycle goes.
class EncoreTitle : public Title {};

TEST_F(FrameLoop, ChoosesTheNextSceneByTheExactClassNotABase) {
    // A check by dynamic_cast would accept this class as a Title and build the night; comparing
    // the exact class does not.
    std::unique_ptr<Scene> next = ReplaceFinishedScene(std::make_unique<EncoreTitle>());
    const Scene& nextScene = *next;
    EXPECT_NE(typeid(nextScene), typeid(Scene_Game));
    EXPECT_EQ(HandleLoadedFrom(kNightSkyPicturePath), -1);
}

}  // namespace
