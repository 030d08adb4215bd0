// The sound effects: plain 16-bit PCM, of their length, audible, with quiet ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/asset_paths.h"
#include "tests/assets/asset_readers.h"

namespace {

struct Effect {
    const char* name;
    const char* path;
    double minSeconds;
    double maxSeconds;
    float maxPeak;  // the tick repeats every frame an arrow is held, so it must stay soft
};

const Effect kEffects[] = {
    {"confirm", kConfirmSoundPath, 0.2, 0.45, 0.891f},
    {"up", kAffectionUpSoundPath, 0.2, 1.0, 0.891f},
    {"down", kAffectionDownSoundPath, 0.2, 1.0, 0.891f},
    {"choice", kReplyMoveSoundPath, 0.005, 0.059, 0.25f},
    {"conclude", kReplyConfirmSoundPath, 0.2, 1.0, 0.891f},
};

class SoundEffectTest : public testing::TestWithParam<Effect> {
protected:
    void SetUp() override {
        audio_ = ReadPcmWav(DataPath(GetParam().path));
        ASSERT_GT(audio_.channels, 0) << GetParam().path << " is not 16-bit PCM WAV";
        ASSERT_EQ(audio_.sampleRate, 44100);
        ASSERT_FALSE(audio_.samples.empty());
    }
    DecodedAudio audio_;
};

TEST_P(SoundEffectTest, LastsItsLength) {
    double seconds =
        static_cast<double>(audio_.samples.size()) / audio_.channels / audio_.sampleRate;
    EXPECT_GE(seconds, GetParam().minSeconds);
    EXPECT_LE(seconds, GetParam().maxSeconds);
}

TEST_P(SoundEffectTest, IsAudibleWithoutClipping) {
    float peak = 0;
    for (float sample : audio_.samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, GetParam().maxPeak);
}

TEST_P(SoundEffectTest, StartsAndEndsQuietly) {
    // A sound cut off mid-wave clicks, and the tick is cut off 60 times a second.
    EXPECT_LT(std::fabs(audio_.samples.front()), 0.01f);
    EXPECT_LT(std::fabs(audio_.samples.back()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(EveryEffect, SoundEffectTest, testing::ValuesIn(kEffects),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
