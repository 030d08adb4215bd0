/*
 * Checks the platform layer's sound clips and music tracks by playing generated files and asking
 * the mixer, through probe functions, which channels are sounding. SoundClipTest writes a WAV and
 * loads it, and its tests mostly compare a row of 1s and 0s, one per channel of the clip. Timing
 * matters: a clip that must still be heard has to outlast the steps before the check, and each
 * sleep is at least three times as long as the clip it waits for.
 */
#include <chrono>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/fixture_files.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

using std::chrono::milliseconds;

// Keeps the order SoundClipChannels gives, so {0, 1, 0} means that the second of three channels is
// sounding. The rotation test depends on that order.
std::vector<int> PlayingChannels(int sound) {
    std::vector<int> playing;
    for (int channel : SoundClipChannels(sound)) {
        playing.push_back(IsMixerChannelPlaying(channel));
    }
    return playing;
}

class SoundClipTest : public PlatformTest {
protected:
    // A second clip in the same test needs a name of its own, or its WAV would overwrite the first
    // one's file.
    int LoadClip(double seconds, int buffers, const char* name = "clip.wav") {
        const std::string path = PathOf(name);
        WriteWav(path, seconds);
        return LoadSoundClip(path.c_str(), buffers, -1);
    }
};

TEST_F(SoundClipTest, EachClipOwnsAsManyChannelsAsBuffers) {
    const int first = LoadClip(1.0, 3);
    const int second = LoadClip(1.0, 2, "other.wav");
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    std::vector<int> channels = SoundClipChannels(first);
    const std::vector<int> others = SoundClipChannels(second);
    EXPECT_EQ(channels.size(), 3u);
    EXPECT_EQ(others.size(), 2u);
    channels.insert(channels.end(), others.begin(), others.end());
    // std::unique finds repeats only among neighbours, hence the sort. It returns the end of the
    // range just when no number occurs twice, so the 3 + 2 channels must be five different ones.
    std::sort(channels.begin(), channels.end());
    EXPECT_EQ(std::unique(channels.begin(), channels.end()), channels.end());
}

TEST_F(SoundClipTest, PlaysRotateOverTheClipsChannels) {
    const int sound = LoadClip(2.0, 3);
    ASSERT_GE(sound, 0);
    // One row per play. The fourth play wraps round to the first channel, so the row stays {1, 1,
    // 1}. The 2-second clip keeps the earlier plays sounding meanwhile.
    const std::vector<std::vector<int>> expected = {
        {1, 0, 0},
        {1, 1, 0},
        {1, 1, 1},
        {1, 1, 1},
    };
    for (const std::vector<int>& playing : expected) {
        PlaySoundClip(sound, kPlayOnce, 1);
        EXPECT_EQ(PlayingChannels(sound), playing);
    }
    // After a stop, the turn goes on where it was: the fifth play is the second channel.
    StopSoundClip(sound);
    PlaySoundClip(sound, kPlayOnce, 1);
    EXPECT_EQ(PlayingChannels(sound), (std::vector<int>{0, 1, 0}));
}

TEST_F(SoundClipTest, StopSilencesEveryChannelOfTheClipOnly) {
    const int sound = LoadClip(2.0, 3);
    const int other = LoadClip(2.0, 1, "other.wav");
    // Three plays fill the three channels, and loops don't end by themselves, so the zeros below
    // must come from the stop.
    for (int i = 0; i < 3; ++i) {
        PlaySoundClip(sound, kPlayLoop, 1);
    }
    PlaySoundClip(other, kPlayOnce, 1);
    StopSoundClip(sound);
    EXPECT_EQ(PlayingChannels(sound), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(PlayingChannels(other), (std::vector<int>{1}));
}

struct PlayTypeCase {
    int playType;
    int playingAfterTheEnd;
};

// GoogleTest finds PrintTo through the argument's type and uses it to describe the case in failure
// messages, in place of the struct's raw bytes.
void PrintTo(const PlayTypeCase& c, std::ostream* out) {
    *out << "play type " << c.playType;
}

class PlayTypeTest : public SoundClipTest, public testing::WithParamInterface<PlayTypeCase> {};

TEST_P(PlayTypeTest, LoopKeepsPlayingPastTheEndAndOnceStops) {
    const int sound = LoadClip(0.05, 1);
    PlaySoundClip(sound, GetParam().playType, 1);
    // 400 ms is eight times the clip's 50 ms, so a channel still sounding afterwards must be
    // looping.
    std::this_thread::sleep_for(milliseconds(400));
    EXPECT_EQ(PlayingChannels(sound), std::vector<int>{GetParam().playingAfterTheEnd});
}

INSTANTIATE_TEST_SUITE_P(Types, PlayTypeTest,
                         testing::Values(PlayTypeCase{kPlayOnce, 0}, PlayTypeCase{kPlayLoop, 1}));

TEST_F(SoundClipTest, ReleasedClipRingsOutBeforeItIsFreed) {
    const int sound = LoadClip(0.2, 1);
    PlaySoundClip(sound, kPlayOnce, 1);
    // Fetched before the release, as the handle is refused afterwards.
    const int channel = SoundClipChannels(sound).at(0);
    ASSERT_EQ(ReleaseSoundClip(sound), 0);
    EXPECT_EQ(IsMixerChannelPlaying(channel), 1);
    EXPECT_EQ(PendingSoundClipReleases(), 1);
    EXPECT_EQ(PlaySoundClip(sound, kPlayOnce, 1), -1);

    std::this_thread::sleep_for(milliseconds(600));
    // The pending release is expected to be gone once the sound has ended and messages have been
    // processed again.
    ProcessWindowMessages();
    EXPECT_EQ(PendingSoundClipReleases(), 0);
}

TEST_F(SoundClipTest, ReleasedLoopStopsAtOnce) {
    const int sound = LoadClip(0.2, 1);
    PlaySoundClip(sound, kPlayLoop, 1);
    const int channel = SoundClipChannels(sound).at(0);
    ReleaseSoundClip(sound);
    EXPECT_EQ(IsMixerChannelPlaying(channel), 0);
    // A loop has no end to wait for, so nothing may be left pending, even without a pass through
    // ProcessWindowMessages.
    EXPECT_EQ(PendingSoundClipReleases(), 0);
}

TEST_F(SoundClipTest, ChannelsOfReleasedClipsAreReused) {
    for (int scene = 0; scene < 50; ++scene) {
        const int sound = LoadClip(0.01, 3);
        ASSERT_GE(sound, 0);
        ReleaseSoundClip(sound);
    }
    // Without reuse, 50 rounds of 3 buffers would leave 150 channels.
    EXPECT_LE(MixerChannelCount(), 3);
}

TEST_F(PlatformTest, MusicLoadsPlaysAndStopsHarmlessly) {
    const std::string path = PathOf("track.ogg");
    WriteOgg(path, 1.0);
    const int music = LoadMusicTrack(path.c_str());
    ASSERT_GE(music, 0);
    // Stopping a track that isn't playing succeeds, both before the first play and after an
    // earlier stop. Only the release makes the handle invalid.
    EXPECT_EQ(StopMusicTrack(music), 0);
    EXPECT_EQ(PlayMusicTrack(music, kPlayLoop), 0);
    EXPECT_EQ(PlayMusicTrack(music, kPlayLoop), 0);
    EXPECT_EQ(StopMusicTrack(music), 0);
    EXPECT_EQ(StopMusicTrack(music), 0);
    EXPECT_EQ(ReleaseMusicTrack(music), 0);
    EXPECT_EQ(PlayMusicTrack(music, kPlayLoop), -1);
}

TEST_F(PlatformTest, OggClipDecodes) {
    const std::string path = PathOf("clip.ogg");
    WriteOgg(path, 0.3);
    const int sound = LoadSoundClip(path.c_str(), 3, -1);
    ASSERT_GE(sound, 0);
    PlaySoundClip(sound, kPlayOnce, 1);
    EXPECT_EQ(PlayingChannels(sound), (std::vector<int>{1, 0, 0}));
}

}  // namespace
