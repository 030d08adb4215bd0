// Ogg files of several chained streams, and Ogg Opus files: what each declares of its
// format is what the loaders go by.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "testing/lying_files/lying_assets.h"
#include "tests/platform/fixture_files.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

using Loader = std::function<int(const char* path)>;

constexpr double kLinkSeconds = 0.5;

struct Use {
    const char* name;
    Loader load;
};

const Use kUses[] = {
    {"clip", [](const char* path) { return LoadSoundClip(path, 2, -1); }},
    {"music", [](const char* path) { return LoadMusicTrack(path); }},
};

std::string UseName(const testing::TestParamInfo<int>& info) {
    return kUses[info.param].name;
}

class OggStreamsTest : public PlatformTest, public testing::WithParamInterface<int> {
protected:
    // A Vorbis stream at 44.1 kHz of the channels given; its rate field rewritten when
    // declaredRate is not 0.
    std::string Link(int channels, std::uint32_t declaredRate, std::uint32_t serial) {
        const std::string path = PathOf("link.ogg");
        WriteOgg(path, kLinkSeconds, channels);
        std::string ogg = ReadBytes(path);
        if (declaredRate != 0) {
            ogg = OggDeclaringRate(std::move(ogg), declaredRate);
        }
        return OggWithSerial(std::move(ogg), serial);
    }

    // Loads the file twice, as a scene change would, with what the layer said.
    int Load(const std::string& name, const std::string& bytes, std::string& said) {
        const std::string path = PathOf(name);
        WriteBytes(path, bytes);
        testing::internal::CaptureStderr();
        const int first = kUses[GetParam()].load(path.c_str());
        const int second = kUses[GetParam()].load(path.c_str());
        said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(first < 0, second < 0) << said;
        return first;
    }
};

TEST_P(OggStreamsTest, ChainedStreamsOfOneFormatLoad) {
    std::string said;
    EXPECT_GE(Load("one_format.ogg", Link(2, 0, 1) + Link(2, 0, 2) + Link(2, 0, 3), said), 0);
    EXPECT_EQ(said, "");
}

struct Chain {
    const char* name;
    int secondChannels;
    std::uint32_t secondRate;
    const char* said;
};

// Each decoder would set itself up from the first stream and play the second with it.
const Chain kChangingChains[] = {
    {"rate", 1, 22050, "Vorbis at 44100 Hz with 1 channel, then Vorbis at 22050 Hz with 1"},
    {"channels", 2, 0, "Vorbis at 44100 Hz with 1 channel, then Vorbis at 44100 Hz with 2"},
};

TEST_P(OggStreamsTest, ChainedStreamsThatChangeFormatAreTurnedAwayWithOneLine) {
    for (const Chain& chain : kChangingChains) {
        SCOPED_TRACE(chain.name);
        std::string said;
        const std::string name = std::string("changes_") + chain.name + ".ogg";
        EXPECT_EQ(Load(name, Link(1, 0, 1) + Link(chain.secondChannels, chain.secondRate, 2), said),
                  -1);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(PathOf(name)), std::string::npos) << said;
        EXPECT_NE(said.find(chain.said), std::string::npos) << said;
    }
}

// The rate in an Opus header is the one it was recorded at, kept for a player's information:
// 0 when unknown, and anything at all in a file written by other tools.
TEST_P(OggStreamsTest, OpusLoadsWhateverRateItSaysItWasRecordedAt) {
    for (const std::uint32_t recorded : {0u, 4000u, 44100u, 384000u, 0xffffffffu}) {
        SCOPED_TRACE(recorded);
        std::string said;
        const std::string name = "recorded_at_" + std::to_string(recorded) + ".opus";
        EXPECT_GE(Load(name, SilentOpus(2, recorded, kLinkSeconds), said), 0);
        EXPECT_EQ(said, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Uses, OggStreamsTest,
                         testing::Range(0, static_cast<int>(std::size(kUses))), UseName);

}  // namespace
