/*
 * Plays whole games from a key script and checks them from the recorded calls alone: which music
 * played in which order, that the night's clip was stopped once, and which resources were still
 * held when the title came back. LiveBefore replays loads and releases up to a given call to find
 * the last of these. Handles tie the calls together, so the checks depend on a handle standing for
 * one resource throughout the run.
 */
#include <set>

#include "common/asset_paths.h"
#include "game/affection_level.h"
#include "platform/platform.h"
#include "shell/game_main.h"
#include "tests/game/night_scripts.h"
#include "tests/game/recorded_calls.h"

namespace {

// The handles loaded and not yet released before the call at this index.
std::set<int> LiveBefore(const std::vector<Call>& calls, std::size_t end) {
    std::set<int> live;
    for (std::size_t i = 0; i < end; ++i) {
        const Call& call = calls[i];
        // Pictures, sounds and fonts share one set, so a release of one kind would wrongly remove
        // another kind's resource if their handles could coincide.
        if (call.name.rfind("Load", 0) == 0 || call.name == "CreateFontToHandle") {
            for (int handle : call.handles) {
                if (handle != -1) {
                    live.insert(handle);
                }
            }
        } else if (call.name.rfind("Release", 0) == 0) {
            live.erase(static_cast<int>(call.args[0]));
        }
    }
    return live;
}

struct NightCase {
    const char* name;
    // A function rather than a finished script, so the keys are built inside the test.
    KeyScript (*script)();
    const char* endingMusic;
    int levelLeft;
};

class WholeNight : public RecordedRun, public testing::WithParamInterface<NightCase> {};

TEST_P(WholeNight, RunsFromTheTitleThroughTheNightToItsEndingAndBackToTheTitle) {
    const NightCase& night = GetParam();
    RecordingPlatform::SetKeyScript(night.script());
    EXPECT_EQ(RunGame(), 0);
    EXPECT_EQ(AffectionLevel, night.levelLeft);

    std::vector<Call> calls = RecordingPlatform::AllCalls();
    std::vector<std::string> musicPlayed;
    for (const Call& play : Named(calls, "PlayMusicTrack")) {
        // A play call carries only a handle, so the path is found through the load that returned
        // it.
        for (const Call& load : Named(calls, "LoadMusicTrack")) {
            if (load.handles[0] == play.args[0]) {
                musicPlayed.push_back(load.text);
            }
        }
    }
    EXPECT_EQ(musicPlayed,
              (std::vector<std::string>{kTitleMusicPath, night.endingMusic, kTitleMusicPath}));

    // The night's music clip stopped when the night ended.
    int nightMusic = -1;
    for (const Call& load : Named(calls, "LoadSoundClip")) {
        if (load.text == kMainMusicPath) {
            nightMusic = load.handles[0];
        }
    }
    std::vector<Call> stops = Named(calls, "StopSoundClip");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].args[0], nightMusic);

    // When the second title is built, only the shared star cells are left of what the
    // first title, the night and the ending loaded.
    std::size_t secondTitle = 0;
    int titlesSeen = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // The counter is raised only when the first two conditions hold, so it counts title loads
        // and not calls.
        if (calls[i].name == "LoadPicture" && calls[i].text == kTitlePicturePath &&
            ++titlesSeen == 2) {
            secondTitle = i;
        }
    }
    // 0 can mean "not found" because a second load can never be the first call.
    ASSERT_NE(secondTitle, 0u);
    // Checked first, so that the comparison below cannot pass with two empty sets.
    ASSERT_EQ(SharedStarCells().size(), 12u);
    EXPECT_EQ(LiveBefore(calls, secondTitle), SharedStarCells());
    // The count covers both titles; a second title that loaded the shared cells again would raise
    // it.
    EXPECT_EQ(Named(calls, "LoadPictureCells").size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, WholeNight,
    testing::Values(NightCase{"MeetingWithHerHeartWon", GoodNight, kGoodEndingMusicPath, 6},
                    NightCase{"SunriseWithNothingSaid", BadNight, kBadEndingMusicPath, 1}),
    [](const testing::TestParamInfo<NightCase>& info) { return info.param.name; });

}  // namespace
