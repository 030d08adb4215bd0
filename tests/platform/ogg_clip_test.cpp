/*
 * Writes a silent-or-not clip of a chosen length, loads it and follows its decoding through a
 * probe counting the clips still unfinished. Half a second is finished when the load returns,
 * while four seconds are finished by later PresentScreen calls or dropped by a release.
 */
#include "platform/platform.h"
#include "testing/probes/bench_probes.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/fixture_files.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

// At a tenth of a second per frame at least, a few seconds of sound take a few dozen frames.
constexpr int kFramesToDecodeAFewSeconds = 60;

class OggClipTest : public PlatformTest {
protected:
    int LoadOgg(double seconds) {
        const std::string path = PathOf("clip.ogg");
        WriteOgg(path, seconds);
        return LoadSoundClip(path.c_str(), 3, -1);
    }
};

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
    // Decoding moves on with each PresentScreen; the cap ends the loop if it stalls, so the check
    // below fails instead of hanging.
    while (SoundClipsStillDecoding() > 0 && frames < kFramesToDecodeAFewSeconds) {
        PresentScreen();
        ++frames;
    }
    EXPECT_EQ(SoundClipsStillDecoding(), 0);
    // More than one frame means the first PresentScreen did not decode all the rest in one go.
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

}  // namespace
