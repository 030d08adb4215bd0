// Files small on disk whose headers declare a picture or a sound far larger than anything
// the game could use: each is turned away before it is decoded, with one line naming it,
// and a file just inside each bound still loads.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/asset_limits.h"
#include "platform/platform.h"
#include "testing/lying_files/lying_assets.h"
#include "tests/platform/fixture_files.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

using Loader = std::function<int(const char* path)>;
using Writer = std::function<void(const std::string& path)>;

// Turns seconds into a declared sample count, so it has to match the rate of the files WriteOgg
// makes.
constexpr int kClipRate = 44100;

// This and the next three wrappers give loaders with different arguments one signature, so that a
// single table can hold them all.
int LoadWhole(const char* path) {
    return LoadPicture(path, 0);
}

// Four 16x16 cells; a refused file leaves every one of them -1.
int LoadCells(const char* path) {
    // None of the starting values is -1, so a loader that left the array untouched on failure
    // would be caught.
    int cells[4] = {1, 2, 3, 4};
    const int result = LoadPictureCells(path, 4, 4, 1, 16, 16, cells, 0);
    for (int cell : cells) {
        // Works in both directions: a result of -1 needs -1 in every cell, and any other result
        // needs it in none.
        EXPECT_EQ(cell == -1, result == -1) << "cell " << cell << " of result " << result;
    }
    return result;
}

int LoadClip(const char* path) {
    return LoadSoundClip(path, 3, -1);
}

int LoadMusic(const char* path) {
    return LoadMusicTrack(path);
}

// Writes a real 64x16 picture, then writes it again with only the declared size changed. The file
// stays small while its header claims, say, 30000x30000.
Writer Png(std::uint32_t declaredWidth, std::uint32_t declaredHeight) {
    return [=](const std::string& path) {
        WritePng(path, 64, 16, [](int, int) { return 0xff336699u; });
        WriteBytes(path, PngDeclaring(ReadBytes(path), declaredWidth, declaredHeight));
    };
}

// Here the declared size is the true one and the pixels are all there, so a full decode can
// succeed.
Writer WholePng(int width, int height) {
    return [=](const std::string& path) {
        WritePng(path, width, height, [](int x, int) { return x % 2 ? 0xff336699u : 0u; });
    };
}

// The function given as lie gets the whole file's bytes and returns the changed ones. The returned
// writer holds its own copy, because it runs when the test does, long after the argument used to
// build the table is gone.
Writer Wav(const std::function<std::string(std::string)>& lie) {
    return [=](const std::string& path) {
        WriteWav(path, 0.5);
        WriteBytes(path, lie(ReadBytes(path)));
    };
}

Writer Ogg(const std::function<std::string(std::string)>& lie) {
    return [=](const std::string& path) {
        WriteOgg(path, 0.5);
        WriteBytes(path, lie(ReadBytes(path)));
    };
}

// For example, 301 seconds become 301 * 44100 = 13274100 samples. Forty days come to 3456000 *
// 44100 = 152409600000, which no longer fits 32 bits, hence the wider type.
Writer OggLasting(double seconds) {
    return Ogg([=](std::string ogg) {
        return OggDeclaringLength(std::move(ogg), static_cast<std::int64_t>(seconds * kClipRate));
    });
}

// Nothing declared is untrue here, so a long clip is a big file: 300 seconds of one 16-bit channel
// at 44100 Hz need 300 * 44100 * 2 = 26460000 bytes of samples.
Writer WholeWav(int channels, std::uint32_t rate, int bits, double seconds) {
    return [=](const std::string& path) {
        WriteBytes(path, SilentWav(channels, rate, bits, seconds));
    };
}

struct LyingFile {
    // Used both as the file's name and as the test's, so it must be unique and keep to letters,
    // digits and underscores.
    const char* name;
    const char* extension;
    Writer write;
    Loader load;
    // What the one line must say of the file.
    const char* complaint;
};

// Rows one step past a bound pin it from outside. 4097x16 has just 65552 pixels and fails on its
// side alone; 2048x2049 has two acceptable sides and fails on its pixels. The expected texts
// depend on the bounds as well: a clip limit of 300 seconds plus 1 gives "301.0 seconds", and a
// music limit of 3600 plus 60 gives "61.0 minutes". Changing a limit means changing these texts.
const LyingFile kLyingFiles[] = {
    {"picture_tens_of_thousands_a_side", ".png", Png(30000, 30000), LoadWhole, "30000x30000"},
    {"picture_one_past_the_side", ".png", Png(kLargestPictureSide + 1, 16), LoadWhole, "4097x16"},
    {"picture_one_row_past_the_pixels", ".png", Png(2048, 2049), LoadWhole, "2048x2049"},
    {"picture_empty", ".png", Png(0, 16), LoadWhole, "0x16"},
    {"cells_tens_of_thousands_a_side", ".png", Png(30000, 30000), LoadCells, "30000x30000"},
    {"cells_one_past_the_side", ".png", Png(16, kLargestPictureSide + 1), LoadCells, "16x4097"},
    {"wav_clip_data_of_gigabytes", ".wav",
     Wav([](std::string w) { return WavDeclaringData(std::move(w), 0xfffffff0u); }), LoadClip,
     "hours of sound"},
    {"wav_clip_data_past_its_end", ".wav",
     Wav([](std::string w) { return WavDeclaringData(std::move(w), 44100 * 2); }), LoadClip,
     "cut short"},
    {"wav_clip_channels_65535", ".wav",
     Wav([](std::string w) { return WavDeclaringChannels(std::move(w), 65535); }), LoadClip,
     "65535 channels"},
    {"wav_clip_channels_none", ".wav",
     Wav([](std::string w) { return WavDeclaringChannels(std::move(w), 0); }), LoadClip,
     "0 channels"},
    {"wav_clip_rate_of_gigahertz", ".wav",
     Wav([](std::string w) { return WavDeclaringRate(std::move(w), 0xffffffffu); }), LoadClip,
     "4294967295 Hz"},
    {"wav_clip_rate_of_one_hertz", ".wav",
     Wav([](std::string w) { return WavDeclaringRate(std::move(w), 1); }), LoadClip, "1 Hz"},
    {"ogg_clip_channels_255", ".ogg",
     Ogg([](std::string o) { return OggDeclaringChannels(std::move(o), 255); }), LoadClip,
     "255 channels"},
    {"ogg_clip_rate_absurd", ".ogg",
     Ogg([](std::string o) { return OggDeclaringRate(std::move(o), 0x7fffffffu); }), LoadClip,
     "2147483647 Hz"},
    {"ogg_clip_lasting_days", ".ogg", OggLasting(86400.0 * 40), LoadClip, "40 days"},
    {"ogg_clip_a_second_past_the_bound", ".ogg", OggLasting(kLongestClipSeconds + 1), LoadClip,
     "301.0 seconds"},
    {"music_channels_255", ".ogg",
     Ogg([](std::string o) { return OggDeclaringChannels(std::move(o), 255); }), LoadMusic,
     "255 channels"},
    {"music_rate_absurd", ".ogg",
     Ogg([](std::string o) { return OggDeclaringRate(std::move(o), 0x7fffffffu); }), LoadMusic,
     "2147483647 Hz"},
    {"music_lasting_days", ".ogg", OggLasting(86400.0 * 40), LoadMusic, "40 days"},
    {"music_a_minute_past_the_bound", ".ogg", OggLasting(kLongestMusicSeconds + 60), LoadMusic,
     "61.0 minutes"},
    {"music_wav_data_of_gigabytes", ".wav",
     Wav([](std::string w) { return WavDeclaringData(std::move(w), 0xfffffff0u); }), LoadMusic,
     "hours of sound"},
};

// The parameter is an index into kLyingFiles, and the range below follows the table's size, so a
// new row becomes a test by itself.
class LyingFileTest : public PlatformTest, public testing::WithParamInterface<int> {};

TEST_P(LyingFileTest, IsTurnedAwayWithOneLineSayingWhatItDeclares) {
    const LyingFile& file = kLyingFiles[GetParam()];
    const std::string path = PathOf(std::string(file.name) + file.extension);
    file.write(path);
    // 64 << 10 is 65536 bytes, far less than any of the large sizes declared.
    ASSERT_LT(ReadBytes(path).size(), 64u << 10) << "the lie is in the header, not the size";

    testing::internal::CaptureStderr();
    // Loaded twice, yet a single line is expected below: the second refusal of the same path has
    // to stay quiet.
    EXPECT_EQ(file.load(path.c_str()), -1);
    EXPECT_EQ(file.load(path.c_str()), -1);
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_NE(output.find(path), std::string::npos) << output;
    EXPECT_NE(output.find(file.complaint), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Files, LyingFileTest,
                         testing::Range(0, static_cast<int>(std::size(kLyingFiles))),
                         [](const testing::TestParamInfo<int>& info) {
                             // Names each test after its row, so a failure shows the file and not
                             // just an index.
                             return std::string(kLyingFiles[info.param].name);
                         });

// Has no complaint field, because a file within the bounds must print nothing at all.
struct HonestFile {
    const char* name;
    const char* extension;
    Writer write;
    Loader load;
};

// Each at a bound, so one step past it is the file above that is turned away.
const HonestFile kFilesAtTheBounds[] = {
    {"picture_at_the_side", ".png", WholePng(kLargestPictureSide, 16), LoadWhole},
    {"picture_at_the_pixels", ".png", WholePng(2048, 2048), LoadWhole},
    {"cells_at_the_side", ".png", WholePng(kLargestPictureSide, 16), LoadCells},
    {"wav_clip_at_the_channels_and_rate", ".wav",
     WholeWav(kMostSoundChannels, kHighestSampleRate, 16, 0.05), LoadClip},
    {"wav_clip_at_the_lowest_rate", ".wav", WholeWav(1, kLowestSampleRate, 16, 0.5), LoadClip},
    {"wav_clip_at_the_length", ".wav", WholeWav(1, kClipRate, 16, kLongestClipSeconds), LoadClip},
    {"ogg_clip_at_the_highest_rate", ".ogg",
     Ogg([](std::string o) { return OggDeclaringRate(std::move(o), kHighestSampleRate); }),
     LoadClip},
    {"ogg_clip_at_the_length", ".ogg", OggLasting(kLongestClipSeconds), LoadClip},
    {"music_at_the_length", ".ogg", OggLasting(kLongestMusicSeconds), LoadMusic},
    {"music_wav_at_the_channels_and_rate", ".wav",
     WholeWav(kMostSoundChannels, kHighestSampleRate, 16, 0.05), LoadMusic},
};

class FileAtTheBoundTest : public PlatformTest, public testing::WithParamInterface<int> {};

TEST_P(FileAtTheBoundTest, StillLoads) {
    const HonestFile& file = kFilesAtTheBounds[GetParam()];
    const std::string path = PathOf(std::string(file.name) + file.extension);
    // No size check follows as it does for the lying files, since several of these really hold all
    // they declare.
    file.write(path);

    testing::internal::CaptureStderr();
    EXPECT_GE(file.load(path.c_str()), 0);
    const std::string output = testing::internal::GetCapturedStderr();
    // A handle alone is not enough: a warning about a file that is still allowed would fail here
    // too.
    EXPECT_EQ(output, "");
}

INSTANTIATE_TEST_SUITE_P(Files, FileAtTheBoundTest,
                         testing::Range(0, static_cast<int>(std::size(kFilesAtTheBounds))),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(kFilesAtTheBounds[info.param].name);
                         });

}  // namespace
