/*
 * Feeds the loaders files that are absent, damaged or unreadable and checks that they fail with -1
 * and a single message. A table of file kinds is crossed with a list of damages, and each pair
 * becomes a test that prepares the bad file, loads it twice and inspects what was written to
 * stderr. Further tests cover handles that name nothing, file names in CP932, and an Ogg file with
 * one changed bit.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/fixture_files.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

using Loader = std::function<int(const char* path)>;

int LoadAsCells(const char* path) {
    // Filled with values other than -1, so the loop below can tell that a failed load overwrote
    // all four handles. The 16 by 16 cells in one row of four match the 64 by 16 picture the table
    // writes.
    int cells[4] = {1, 2, 3, 4};
    const int result = LoadPictureCells(path, 4, 4, 1, 16, 16, cells, 0);
    for (int cell : cells) {
        // EXPECT_EQ marks the running test as failed but doesn't leave the function, so the
        // loader's result still reaches the caller.
        EXPECT_EQ(cell, -1);
    }
    return result;
}

struct FileKind {
    const char* name;
    const char* extension;
    // Writes an undamaged file of this kind. The two truncating damages start from it and cut it
    // short.
    std::function<void(const std::string&)> writeGood;
    Loader load;
};

// Tests refer to entries by index, and the range of indexes comes from the table's size, so a new
// row is tested against each damage without further changes.
const FileKind kKinds[] = {
    {"picture", ".png",
     [](const std::string& p) { WritePng(p, 64, 16, [](int, int) { return 0xff336699u; }); },
     [](const char* p) { return LoadPicture(p, 0); }},
    {"cells", ".png",
     [](const std::string& p) { WritePng(p, 64, 16, [](int, int) { return 0xff336699u; }); },
     LoadAsCells},
    {"wav clip", ".wav", [](const std::string& p) { WriteWav(p, 0.5); },
     [](const char* p) { return LoadSoundClip(p, 3, -1); }},
    {"ogg clip", ".ogg", [](const std::string& p) { WriteOgg(p, 0.5); },
     [](const char* p) { return LoadSoundClip(p, 3, -1); }},
    {"music", ".ogg", [](const std::string& p) { WriteOgg(p, 0.5); },
     [](const char* p) { return LoadMusicTrack(p); }},
};

enum class Damage { kMissing, kEmpty, kGarbage, kTruncated, kCutInData, kFolder };

// The text becomes part of both the file name and the test name, so it must be unique and hold
// nothing but letters, digits and underscores.
const char* DamageName(Damage damage) {
    switch (damage) {
        case Damage::kMissing:
            return "missing";
        case Damage::kEmpty:
            return "empty";
        case Damage::kGarbage:
            return "garbage";
        case Damage::kTruncated:
            return "truncated";
        case Damage::kCutInData:
            return "cut_in_data";
        case Damage::kFolder:
            return "folder";
    }
    // Reached only by a value outside the enumerators. With no default label, compilers can warn
    // when a new enumerator lacks a case.
    return "";
}

class BadFileTest : public PlatformTest,
                    public testing::WithParamInterface<std::tuple<int, Damage>> {};

TEST_P(BadFileTest, FailsWithOneLineNamingTheFile) {
    const FileKind& kind = kKinds[std::get<0>(GetParam())];
    const Damage damage = std::get<1>(GetParam());
    const std::string path = PathOf(std::string("bad-") + DamageName(damage) + kind.extension);
    switch (damage) {
        case Damage::kMissing:
            break;
        case Damage::kEmpty:
            WriteBytes(path, "");
            break;
        case Damage::kGarbage:
            WriteBytes(path, std::string(3000, '\x5a') + "not a picture or a sound");
            break;
        case Damage::kTruncated: {
            kind.writeGood(path);
            const std::string whole = ReadBytes(path);
            // Cut inside the headers: past the signature, before the data.
            WriteBytes(path, whole.substr(0, std::min<std::size_t>(whole.size() / 2, 60)));
            break;
        }
        case Damage::kCutInData: {
            kind.writeGood(path);
            const std::string whole = ReadBytes(path);
            // Multiplying first matters in integer arithmetic: 1000 * 3 / 4 is 750, while 3 / 4
            // alone would be 0.
            WriteBytes(path, whole.substr(0, whole.size() * 3 / 4));
            break;
        }
        case Damage::kFolder:
            // The path exists but can't be read as a file, which a mere check for existence would
            // miss.
            std::filesystem::create_directory(path);
            break;
    }

    // Capturing starts after the file is prepared, so just the loaders' output is counted. Both
    // loads fall into one capture: the second must fail as well, but without repeating the
    // message.
    testing::internal::CaptureStderr();
    EXPECT_EQ(kind.load(path.c_str()), -1);
    EXPECT_EQ(kind.load(path.c_str()), -1);
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_NE(output.find(path), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kKinds))),
                                          testing::Values(Damage::kMissing, Damage::kEmpty,
                                                          Damage::kGarbage, Damage::kTruncated,
                                                          Damage::kCutInData, Damage::kFolder)),
                         [](const testing::TestParamInfo<BadFileTest::ParamType>& info) {
                             std::string name = std::string(kKinds[std::get<0>(info.param)].name) +
                                                "_" + DamageName(std::get<1>(info.param));
                             // GoogleTest doesn't accept spaces in test names, so "wav clip"
                             // becomes "wav_clip".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(PlatformTest, HandlesThatNameNothingAreIgnored) {
    // Nothing is loaded in this test, so 0 is as unknown a handle as the other two.
    for (int handle : {-1, 0, 999999}) {
        EXPECT_EQ(DrawPicture(0, 0, handle, 1), -1);
        EXPECT_EQ(PlaySoundClip(handle, kPlayOnce, 1), -1);
        EXPECT_EQ(StopSoundClip(handle), -1);
        EXPECT_EQ(PlayMusicTrack(handle, kPlayLoop), -1);
        EXPECT_EQ(StopMusicTrack(handle), -1);
        EXPECT_EQ(DrawStringWithFont(0, 0, "a", 0xffffffff, handle, 0, 0), -1);
        EXPECT_EQ(ReleasePicture(handle), -1);
        EXPECT_EQ(ReleaseSoundClip(handle), -1);
    }
    EXPECT_EQ(ReadBackScreenPixel(0, 0), 0xff000000u);
}

TEST_F(PlatformTest, JapanesePathsAreReadAsCp932) {
    // 星.png on disk; the game passes the name as CP932 bytes.
    WritePng(PathOf("\xe6\x98\x9f.png"), 4, 4, [](int, int) { return 0xffffffffu; });
    // The two bytes 90 AF are the CP932 form of the character whose UTF-8 form, E6 98 9F, names
    // the file on disk. The dot ends the hex escape, which would otherwise take in any hex digits
    // after it.
    const std::string cp932Path = PathOf("\x90\xaf.png");
    EXPECT_GE(LoadPicture(cp932Path.c_str(), 0), 0);
}

}  // namespace

// Damage an Ogg page's checksum would catch but its decoder would play through.
TEST_F(PlatformTest, OggWithAChangedByteIsTurnedAway) {
    const std::string path = PathOf("changed.ogg");
    WriteOgg(path, 0.5);
    std::string bytes = ReadBytes(path);
    // The exclusive or flips one bit, so the byte is sure to change while the file keeps its
    // length.
    bytes[bytes.size() * 2 / 3] ^= 0x10;
    WriteBytes(path, bytes);

    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadSoundClip(path.c_str(), 1, -1), -1);
    EXPECT_EQ(LoadMusicTrack(path.c_str()), -1);
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_NE(output.find("damaged Ogg page"), std::string::npos) << output;
}
