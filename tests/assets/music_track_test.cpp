// Every piece of music decodes, loops without a seam, is audible and does not clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/asset_paths.h"
#include "tests/assets/asset_readers.h"

namespace {

// One decibel below full scale: 10 to the power of -1/20 is about 0.891.
constexpr float kMinus1dBFS = 0.891f;

struct Track {
    const char* name;
    const char* path;
    double minSeconds;
    double maxSeconds;
};

const Track kTracks[] = {
    {"night", kMainMusicPath, 45, 90},
    {"title", kTitleMusicPath, 20, 120},
    {"goodend", kGoodEndingMusicPath, 20, 120},
    {"badend", kBadEndingMusicPath, 20, 120},
};

class MusicTrackTest : public testing::TestWithParam<Track> {
protected:
    // Settles what the tests take for granted: two channels, which Sample() and frames_ have built
    // in, and more than one second of sound, so that the loop over one-second windows runs at
    // least once.
    void SetUp() override {
        audio_ = DecodeOggVorbis(DataPath(GetParam().path));
        ASSERT_EQ(audio_.channels, 2) << GetParam().path << " does not decode as stereo";
        ASSERT_EQ(audio_.sampleRate, 44100);
        frames_ = audio_.samples.size() / 2;
        ASSERT_GT(frames_, 44100u);
    }
    // Samples are interleaved, so frame 10 of channel 1 is at index 21.
    float Sample(size_t frame, int channel) const { return audio_.samples[frame * 2 + channel]; }

    DecodedAudio audio_;
    size_t frames_ = 0;
};

TEST_P(MusicTrackTest, LastsItsLength) {
    double seconds = static_cast<double>(frames_) / audio_.sampleRate;
    EXPECT_GE(seconds, GetParam().minSeconds);
    EXPECT_LE(seconds, GetParam().maxSeconds);
}

TEST_P(MusicTrackTest, JoinsItsEndToItsStartWithoutAClick) {
    for (int channel = 0; channel < 2; ++channel) {
        // The track sets its own limit: the step from the last sample back to the first may be no
        // larger than the largest step between neighbours inside it.
        float largestInside = 0;
        for (size_t i = 1; i < frames_; ++i) {
            largestInside =
                std::max(largestInside, std::fabs(Sample(i, channel) - Sample(i - 1, channel)));
        }
        float acrossLoop = std::fabs(Sample(0, channel) - Sample(frames_ - 1, channel));
        EXPECT_LE(acrossLoop, largestInside) << "channel " << channel;
    }
}

TEST_P(MusicTrackTest, IsNeverSilent) {
    // No second of the track, including the first and the last, falls quiet.
    const size_t second = static_cast<size_t>(audio_.sampleRate);
    double total = 0;
    // Windows of 44100 frames start every 22050, so they overlap by half and a quiet stretch
    // across one window's edge falls further inside the next.
    for (size_t start = 0; start + second <= frames_; start += second / 2) {
        double energy = 0;
        for (size_t i = start; i < start + second; ++i) {
            energy += Sample(i, 0) * Sample(i, 0) + Sample(i, 1) * Sample(i, 1);
        }
        total += energy;
        // This is the root mean square over both channels, hence the 2 * second values; 0.02 is
        // about 34 decibels below full scale.
        EXPECT_GT(std::sqrt(energy / (2 * second)), 0.02) << "quiet from frame " << start;
    }
    EXPECT_GT(total, 0);
}

TEST_P(MusicTrackTest, StaysUnderMinusOneDecibelWithoutOffset) {
    float peak = 0;
    double sum = 0;
    for (float sample : audio_.samples) {
        // The absolute value makes negative peaks count too, while the plain sum lets the wave
        // cancel out and leaves its constant offset.
        peak = std::max(peak, std::fabs(sample));
        sum += sample;
    }
    EXPECT_LT(peak, kMinus1dBFS);
    EXPECT_LT(std::fabs(sum / audio_.samples.size()), 0.01);
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, MusicTrackTest, testing::ValuesIn(kTracks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
