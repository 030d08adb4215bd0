// Two runs of the generator write the same files, byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/assets/game_asset_paths.h"

namespace {

namespace fs = std::filesystem;

// Maps each regular file's path, relative to the root, to its whole content. Relative keys let
// trees written to different folders be compared; directories themselves are not recorded.
std::map<std::string, std::string> ReadTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), root).string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return files;
}

class GeneratorTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs side by side apart, and the removal clears what an earlier
        // process with the same id may have left.
        scratch_ = fs::temp_directory_path() / ("hoshimi_assets_" + std::to_string(getpid()));
        fs::remove_all(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // Runs the generator through the shell, with quotes so that spaces in a path do not split it.
    // The fixture never creates the output folder, so the generator has to; ReadTree throws if it
    // is absent.
    std::map<std::string, std::string> Generate(const std::string& name) {
        fs::path out = scratch_ / name;
        std::string command =
            std::string("'") + HOSHIMI_ASSET_GENERATOR + "' '" + out.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ReadTree(out);
    }

    fs::path scratch_;
};

TEST_F(GeneratorTest, WritesTheSameBytesOnEveryRun) {
    std::map<std::string, std::string> first = Generate("first");
    std::map<std::string, std::string> second = Generate("second");
    // Equal sizes, together with every first path being found in the second tree, prove that both
    // hold the same set of files.
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [path, bytes] : first) {
        ASSERT_TRUE(second.count(path)) << path;
        // Comparing inside EXPECT_TRUE keeps whole binary files out of the failure message.
        EXPECT_TRUE(second[path] == bytes) << path << " differs between runs";
    }
    // Every file the game reads is among them.
    auto written = [&](const char* gamePath) {
        // The keys have no leading "./", so the first two characters of the game's path are cut
        // before the lookup.
        return first.count(std::string(gamePath).substr(2)) == 1;
    };
    for (const char* path : kGamePictures) {
        EXPECT_TRUE(written(path)) << path;
    }
    for (const CellStrip& strip : kGameCellStrips) {
        EXPECT_TRUE(written(strip.path)) << strip.path;
    }
    for (const char* path : kGameSoundClips) {
        EXPECT_TRUE(written(path)) << path;
    }
    for (const char* path : kGameMusicTracks) {
        EXPECT_TRUE(written(path)) << path;
    }
    EXPECT_EQ(first.count("hoshimi.png"), 1u);
    EXPECT_EQ(first.count("hoshimi-64.png"), 1u);
}

}  // namespace
