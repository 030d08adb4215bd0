#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "testing/probes/bench_probes.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/fixture_files.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

using std::chrono::milliseconds;

// At a tenth of a second per frame at least, a few seconds of sound take a few dozen frames.
constexpr int kFramesToDecodeAFewSeconds = 60;
// The most sound one step of decoding may produce. A quarter of a second decodes in well
// under a millisecond; the whole rest of the night's music takes over 100 ms.
constexpr double kLongestDecodingStep = 0.25;

class OggClipTest : public PlatformTest {
protected:
    int LoadOgg(double seconds) {
        const std::string path = PathOf("clip.ogg");
        WriteOgg(path, seconds);
        return LoadSoundClip(path.c_str(), 3, -1);
    }
};

void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    SDL_PushEvent(&event);
}

// Frames at 60 a second for the time given.
void RunFrames(milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        ProcessWindowMessages();
        PresentScreen();
        std::this_thread::sleep_for(milliseconds(16));
    }
}

// What the mixer plays goes to a file (SDL's disk driver), at the pace of a sound card.
class OggClipPlayedToFileTest : public OggClipTest {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        savedDriver_ = driver ? driver : "";
        played_ = std::filesystem::temp_directory_path() /
                  ("hoshimi-played-" + std::to_string(getpid()) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", played_.c_str(), 1);
        OggClipTest::SetUp();
    }
    void TearDown() override {
        OggClipTest::TearDown();
        std::filesystem::remove(played_);
        if (savedDriver_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", savedDriver_.c_str(), 1);
        }
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // The mixer's 16-bit stereo frames as played, once the layer has shut down.
    std::vector<std::int16_t> PlayedSamples() {
        ShutdownPlatform();
        const std::string bytes = ReadBytes(played_.string());
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    std::filesystem::path played_;
    std::string savedDriver_;
};

struct Silences {
    double sounding = 0.0;  // from the first sound to the last, in seconds
    double longest = 0.0;   // the longest run of silence in between
};

Silences FindSilences(const std::vector<std::int16_t>& samples) {
    constexpr double kFramesPerSecond = 44100.0;
    const std::size_t frames = samples.size() / 2;
    const auto silent = [&](std::size_t frame) {
        return samples[2 * frame] == 0 && samples[2 * frame + 1] == 0;
    };
    std::size_t first = 0;
    while (first < frames && silent(first)) {
        ++first;
    }
    std::size_t last = frames;
    while (last > first && silent(last - 1)) {
        --last;
    }
    std::size_t run = 0;
    std::size_t longestRun = 0;
    for (std::size_t frame = first; frame < last; ++frame) {
        run = silent(frame) ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    return {(last - first) / kFramesPerSecond, longestRun / kFramesPerSecond};
}

TEST_F(OggClipTest, AShortClipIsWholeWhenItsLoadReturns) {
    ASSERT_GE(LoadOgg(0.5), 0);
    EXPECT_EQ(SoundClipsStillDecoding(), 0);
}

TEST_F(OggClipTest, ALongClipPlaysAtOnceAndIsWholeAfterAFewFrames) {
    const int sound = LoadOgg(4.0);
    ASSERT_GE(sound, 0);
    EXPECT_EQ(SoundClipsStillDecoding(), 1);
    ASSERT_EQ(PlaySoundClip(sound, kPlayLoop, 1), 0);
    EXPECT_EQ(IsMixerChannelPlaying(SoundClipChannels(sound)[0]), 1);
    int frames = 0;
    while (SoundClipsStillDecoding() > 0 && frames < kFramesToDecodeAFewSeconds) {
        PresentScreen();
        ++frames;
    }
    EXPECT_EQ(SoundClipsStillDecoding(), 0);
    EXPECT_GT(frames, 1);
    EXPECT_EQ(IsMixerChannelPlaying(SoundClipChannels(sound)[0]), 1);
}

TEST_F(OggClipTest, ReleasingAClipStillDecodingFreesIt) {
    const int sound = LoadOgg(4.0);
    ASSERT_GE(sound, 0);
    PlaySoundClip(sound, kPlayLoop, 1);
    ASSERT_EQ(ReleaseSoundClip(sound), 0);
    EXPECT_EQ(SoundClipsStillDecoding(), 0);
    EXPECT_EQ(PendingSoundClipReleases(), 0);
    PresentScreen();
}

// A game thread that stops for two seconds while the music has barely begun, as when a
// window is dragged on Windows or a disk is slow: the mixer must not run out of sound.
TEST_F(OggClipPlayedToFileTest, AStalledGameLeavesNoSilenceInTheMusic) {
    const int sound = LoadOgg(3.0);
    ASSERT_GE(sound, 0);
    ASSERT_EQ(PlaySoundClip(sound, kPlayOnce, 1), 0);
    const int channel = SoundClipChannels(sound)[0];
    RunFrames(milliseconds(50));
    ASSERT_EQ(SoundClipsStillDecoding(), 1) << "the clip was whole before the stall";
    std::this_thread::sleep_for(milliseconds(2000));
    for (int frame = 0; frame < 600 && IsMixerChannelPlaying(channel); ++frame) {
        RunFrames(milliseconds(16));
    }
    ASSERT_EQ(IsMixerChannelPlaying(channel), 0);
    const Silences played = FindSilences(PlayedSamples());
    EXPECT_GT(played.sounding, 2.9);
    EXPECT_LT(played.longest, 0.01) << "a silence of " << played.longest << " s";
}

// The game holds still while its window is in the background. Back in front, no frame may
// carry the decoding of the time it was away.
TEST_F(OggClipTest, AfterALongPauseAFrameDecodesNoMoreThanItsShare) {
    const int sound = LoadOgg(5.0);
    ASSERT_GE(sound, 0);
    ASSERT_EQ(PlaySoundClip(sound, kPlayLoop, 1), 0);
    PresentScreen();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    std::thread player([] {
        std::this_thread::sleep_for(milliseconds(2000));
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    });
    LongestSoundDecodingStep();
    ProcessWindowMessages();
    player.join();
    ASSERT_EQ(SoundClipsStillDecoding(), 1) << "the clip was whole before the pause";
    for (int frame = 0; frame < 3; ++frame) {
        PresentScreen();
        EXPECT_LE(LongestSoundDecodingStep(), kLongestDecodingStep) << "frame " << frame;
    }
}

}  // namespace
