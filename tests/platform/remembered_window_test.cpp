// The remembered window's text, and how its file is read and replaced.
#include "platform/remembered_window.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/system/settings_files.h"

namespace {

// One text and what reading it must give. A false parsed does not mean the other fields stay at
// their start: "width=wide\nheight=600\nfullscreen=yes\n" is refused, yet 600 and fullscreen are
// taken and the width alone stays 640.
struct ParseCase {
    // Also becomes the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* text;
    bool parsed;
    int width;
    int height;
    bool fullscreen;
    // Rows that leave this and narration out expect no language and no narration choice, whether
    // the text lacks such a line or its line was refused.
    const char* language = "";
    // 1 for on, 0 for off, -1 when no line that was understood set it.
    int narration = -1;
};

void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name;
}

// A line not understood is left out alone: what it would have set keeps the 640x480
// windowed start, and every other line is read.
const ParseCase kParseCases[] = {
    {"plain", "width=800\nheight=600\nfullscreen=no\n", true, 800, 600, false},
    {"fullscreen", "width=800\nheight=600\nfullscreen=yes\n", true, 800, 600, true},
    {"comments_blanks_and_spaces", "# note\n\n  width = 1024 \r\nheight=768\nfullscreen= no\n",
     true, 1024, 768, false},
    {"any_order", "fullscreen=yes\nheight=700\nwidth=900", true, 900, 700, true},
    {"absurd_but_numbers", "width=-5\nheight=99999\nfullscreen=no\n", true, -5, 99999, false},
    {"empty", "", false, 640, 480, false},
    {"only_comments", "# note\n\n", false, 640, 480, false},
    {"lacks_fullscreen", "width=800\nheight=600\n", true, 800, 600, false},
    {"not_a_number", "width=wide\nheight=600\nfullscreen=yes\n", false, 640, 600, true},
    {"trailing_junk", "width=800px\nheight=600\nfullscreen=yes\n", false, 640, 600, true},
    {"beyond_int", "width=99999999999\nheight=600\nfullscreen=yes\n", false, 640, 600, true},
    {"neither_yes_nor_no", "width=800\nheight=600\nfullscreen=1\n", false, 800, 600, false},
    {"unknown_key", "width=800\nheight=600\nfullscreen=yes\nx=3\n", false, 800, 600, true},
    {"no_equals", "width 800\nheight=600\nfullscreen=yes\n", false, 640, 600, true},
    {"binary", "\x89PNG\r\n\x1a\n\x00\x00", false, 640, 480, false},
    {"cut_short", "width=800\nheight=600\nfullscreen=yes\nlangu", false, 800, 600, true},
    {"language", "width=800\nheight=600\nfullscreen=no\nlanguage=en\n", true, 800, 600, false,
     "en"},
    {"language_first", "language = ja\nwidth=800\nheight=600\nfullscreen=no\n", true, 800, 600,
     false, "ja"},
    {"language_not_letters", "width=800\nheight=600\nfullscreen=yes\nlanguage=e1\n", false, 800,
     600, true},
    {"language_capitals", "width=800\nheight=600\nfullscreen=yes\nlanguage=EN\n", false, 800, 600,
     true},
    {"language_region", "width=800\nheight=600\nfullscreen=yes\nlanguage=en_US\n", false, 800, 600,
     true},
    {"language_too_long", "width=800\nheight=600\nfullscreen=yes\nlanguage=english\n", false, 800,
     600, true},
    {"language_empty", "width=800\nheight=600\nfullscreen=yes\nlanguage=\n", false, 800, 600, true},
    {"language_not_shipped", "width=800\nheight=600\nfullscreen=yes\nlanguage=fr\n", false, 800,
     600, true},
    {"bad_language_then_good", "language=xx\nlanguage=ja\nwidth=800\nheight=600\n", false, 800, 600,
     false, "ja"},
    {"narration_on", "width=800\nheight=600\nfullscreen=no\nnarration=on\n", true, 800, 600, false,
     "", 1},
    {"narration_off", "narration=off\nwidth=800\nheight=600\nfullscreen=no\n", true, 800, 600,
     false, "", 0},
    {"narration_neither", "width=800\nheight=600\nfullscreen=no\nnarration=yes\n", false, 800, 600,
     false},
    {"narration_capitals", "width=800\nheight=600\nnarration=ON\nlanguage=en\n", false, 800, 600,
     false, "en"},
};

class ParseTest : public testing::TestWithParam<ParseCase> {};

// The fields are compared after a refusal too, because the parser fills the window with the lines
// it did understand.
TEST_P(ParseTest, ReadsOrRefusesTheText) {
    const ParseCase& c = GetParam();
    RememberedWindow window;
    std::string reason;
    EXPECT_EQ(ParseRememberedWindow(c.text, window, reason), c.parsed);
    // The reason doubles as a second result: it is empty exactly when the text was read without
    // leaving a line out.
    EXPECT_EQ(reason.empty(), c.parsed) << reason;
    EXPECT_EQ(window.width, c.width);
    EXPECT_EQ(window.height, c.height);
    EXPECT_EQ(window.fullscreen, c.fullscreen);
    EXPECT_EQ(window.language, c.language);
    EXPECT_EQ(window.narration, c.narration);
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseTest, testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the three narration states, and a language both chosen and not, since an unset one has no
// line in the file.
TEST(RememberedWindowTest, WhatIsWrittenReadsBackTheSame) {
    for (const RememberedWindow& written :
         {RememberedWindow{640, 480, false, "", -1}, RememberedWindow{1920, 1080, true, "en", 1},
          RememberedWindow{800, 600, false, "", 0}}) {
        // Starts out different from the written window in every field, so a value the parser
        // failed to set would show. Narration becomes 2, 0 and 1 against the written -1, 1 and 0.
        // Where no language is written, the parser itself has to clear the "xx".
        RememberedWindow read{1, 1, !written.fullscreen, "xx", 1 - written.narration};
        std::string reason;
        ASSERT_TRUE(ParseRememberedWindow(FormatRememberedWindow(written), read, reason)) << reason;
        EXPECT_EQ(read.width, written.width);
        EXPECT_EQ(read.height, written.height);
        EXPECT_EQ(read.fullscreen, written.fullscreen);
        EXPECT_EQ(read.language, written.language);
        EXPECT_EQ(read.narration, written.narration);
    }
}

// The reason names each line left out, by its number in the file.
TEST(RememberedWindowTest, TheReasonNamesTheLinesLeftOut) {
    const struct {
        const char* text;
        const char* reason;
    } kReasons[] = {
        {"width=800\nheight=600\nfullscreen=yes\nlanguage=EN\n", "line 4 is not understood"},
        {"# kept\nwidth=wide\n\nheight=tall\n", "lines 2 and 4 are not understood"},
        {"a\nb\nc\nd\ne\n", "lines 1, 2, 3 and 2 more are not understood"},
        {"", "it holds no setting"},
    };
    for (const auto& c : kReasons) {
        RememberedWindow window;
        std::string reason;
        EXPECT_FALSE(ParseRememberedWindow(c.text, window, reason)) << c.text;
        EXPECT_EQ(reason, c.reason) << c.text;
    }
}

// What a file with a line left out is written as next: the same without that line.
TEST(RememberedWindowTest, ALineLeftOutIsNotWrittenBack) {
    // The code fr has the right form but is not accepted, so language stays empty and the
    // formatter leaves its line out. Narration was not set either, so the three lines understood
    // are what remains below the heading.
    RememberedWindow window;
    std::string reason;
    EXPECT_FALSE(ParseRememberedWindow("width=800\nheight=600\nfullscreen=yes\nlanguage=fr\n",
                                       window, reason));
    EXPECT_EQ(FormatRememberedWindow(window),
              "# The hoshimi window as it was left. Delete this file to start afresh.\n"
              "width=800\nheight=600\nfullscreen=yes\n");
}

// An unset language or narration must leave no line at all, not one with an empty value, which the
// parser would refuse. Narration is not given here, so it takes the struct's own default.
TEST(RememberedWindowTest, NoLanguageChosenWritesTheFileAsBefore) {
    const std::string text = FormatRememberedWindow(RememberedWindow{800, 600, false, ""});
    EXPECT_EQ(text.find("language"), std::string::npos);
    EXPECT_EQ(text.find("narration"), std::string::npos);
}

// A remembered size, the largest size the display allows, and the size kept. The smallest is the
// game's 640x480, passed by the test itself.
struct ClampCase {
    const char* name;
    int width, height;
    int largestWidth, largestHeight;
    int keptWidth, keptHeight;
    bool changed;
};

void PrintTo(const ClampCase& c, std::ostream* out) {
    *out << c.name;
}

// Each side is limited alone, without keeping the aspect: 3000x700 on a 1920x1080 display becomes
// 1920x700. Sizes exactly on a limit count as unchanged. When the limits conflict the game's size
// wins, so 1000x900 on a 600x400 display gives 640x480, larger than the display.
const ClampCase kClampCases[] = {
    {"fits", 800, 600, 1920, 1080, 800, 600, false},
    {"smallest", 640, 480, 1920, 1080, 640, 480, false},
    {"whole_display", 1920, 1080, 1920, 1080, 1920, 1080, false},
    {"too_small", 100, 50, 1920, 1080, 640, 480, true},
    {"negative", -5, -1, 1920, 1080, 640, 480, true},
    {"too_large", 5000, 4000, 1920, 1080, 1920, 1080, true},
    {"too_wide_only", 3000, 700, 1920, 1080, 1920, 700, true},
    {"display_smaller_than_the_game", 1000, 900, 600, 400, 640, 480, true},
};

class ClampTest : public testing::TestWithParam<ClampCase> {};

TEST_P(ClampTest, KeepsTheSizeWithinTheGameAndTheDisplay) {
    const ClampCase& c = GetParam();
    // Fullscreen starts true so that the last check can tell whether clamping the size disturbed
    // it.
    RememberedWindow window{c.width, c.height, true, ""};
    EXPECT_EQ(KeepWindowSizeSensible(window, 640, 480, c.largestWidth, c.largestHeight), c.changed);
    EXPECT_EQ(window.width, c.keptWidth);
    EXPECT_EQ(window.height, c.keptHeight);
    EXPECT_TRUE(window.fullscreen);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ClampTest, testing::ValuesIn(kClampCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Gives each test a new folder of its own to save into, so leftovers can be counted. It needs no
// running platform layer, as the functions under test work on paths and the environment.
class SettingsFilesTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hoshimi-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // A test that stops early may leave the folder without write permission, and then its
        // entries could not be removed.
        chmod(folder_.c_str(), 0700);
        std::filesystem::remove_all(folder_);
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    // Names in the folder other than the one given: leftovers of a failed save.
    int OtherFiles(const std::string& name) const {
        int count = 0;
        // The iterator skips the dot entries and does not go down into subfolders, so the count
        // covers this folder's own entries.
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            count += entry.path().filename() != name ? 1 : 0;
        }
        return count;
    }
    // Reads with a plain stream, not ReadSettingsFile, so a check on what was saved does not lean
    // on the reader under test. A file that cannot be opened gives an empty string.
    static std::string Contents(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
};

TEST_F(SettingsFilesTest, FolderFollowsXdgConfigHomeThenHome) {
    const char* savedConfig = getenv("XDG_CONFIG_HOME");
    // The value is copied because the setenv calls below may invalidate the pointer; after them
    // savedConfig serves just to tell whether the variable was set.
    const std::string keptConfig = savedConfig ? savedConfig : "";
    const std::string keptHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CONFIG_HOME", "/elsewhere/config", 1);
    // XDG_CONFIG_HOME is itself the configuration folder, so hoshimi goes straight into it, while
    // HOME needs .config in between.
    EXPECT_EQ(SettingsFolder(), "/elsewhere/config/hoshimi");
    // The base directory rules say a relative path is to be ignored, as an empty one is.
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(SettingsFolder(), "/home/player/.config/hoshimi");
    setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(SettingsFolder(), "/home/player/.config/hoshimi");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    // With neither variable there is no place for settings, and the answer is an empty path rather
    // than one relative to the working folder.
    EXPECT_EQ(SettingsFolder(), "");
    setenv("HOME", keptHome.c_str(), 1);
    // If the variable was unset at the start, the unsetenv above has already put it back that way.
    if (savedConfig != nullptr) {
        setenv("XDG_CONFIG_HOME", keptConfig.c_str(), 1);
    }
}

// The first save has to make two missing folders and the second has to replace an existing file,
// so both ways through are run.
TEST_F(SettingsFilesTest, ReplacesTheFileWholeAndMakesItsFolders) {
    const std::string path = Path("deeper/still/window");
    std::string reason;
    ASSERT_TRUE(ReplaceSettingsFile(path, "first\n", reason)) << reason;
    ASSERT_TRUE(ReplaceSettingsFile(path, "second\n", reason)) << reason;
    EXPECT_EQ(Contents(path), "second\n");
    // One entry means the file alone: neither save left its temporary behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "deeper/still"),
                            std::filesystem::directory_iterator()),
              1);
    // The word struct is needed because stat is also the name of a function.
    struct stat status {};
    ASSERT_EQ(stat((folder_ / "deeper").c_str(), &status), 0);
    // The mask drops the file type bits and keeps the permissions. 0700 means that the folders a
    // save makes are open to their owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    std::string text;
    EXPECT_EQ(ReadSettingsFile(path, text, reason), SettingsFileRead::kRead);
    EXPECT_EQ(text, "second\n");
}

TEST_F(SettingsFilesTest, AFolderThatRefusesWritingKeepsTheOldFile) {
    // Permission bits do not hold root back, so the save would succeed and the test would prove
    // nothing.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder";
    }
    const std::string path = Path("window");
    std::string reason;
    ASSERT_TRUE(ReplaceSettingsFile(path, "old\n", reason)) << reason;
    // The owner may still list and enter the folder but not create or rename anything in it, so
    // the save cannot put its temporary there.
    chmod(folder_.c_str(), 0500);
    EXPECT_FALSE(ReplaceSettingsFile(path, "new\n", reason));
    EXPECT_FALSE(reason.empty());
    chmod(folder_.c_str(), 0700);
    EXPECT_EQ(Contents(path), "old\n");
    EXPECT_EQ(OtherFiles("window"), 0);
}

// A disk that fills up in the middle of a save, played by a file size limit in a child
// process: the old file stays whole and no part of the new one is left about.
TEST_F(SettingsFilesTest, AFullDiskKeepsTheOldFileWhole) {
    const std::string path = Path("window");
    const std::string old = "width=800\nheight=600\nfullscreen=no\n";
    std::string reason;
    ASSERT_TRUE(ReplaceSettingsFile(path, old, reason)) << reason;
    // The limit is lowered in a child because it binds the whole process, and a lowered hard limit
    // cannot be raised again without privilege.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Going past the limit raises SIGXFSZ, which kills by default. Ignored, it turns into a
        // failed write, which is what a full disk looks like to the save.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string childReason;
        // 4000 bytes against a limit of 16, so the write cannot complete.
        const bool replaced = ReplaceSettingsFile(path, std::string(4000, 'x'), childReason);
        // _exit ends the child without running exit handlers or flushing buffers copied from the
        // parent, and keeps it from going on through the other tests. Status 0 means the save
        // failed and gave a reason.
        _exit(!replaced && !childReason.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit status has a meaning only if the child ended by itself, so this has to be settled
    // first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail as the disk filled up";
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(OtherFiles("window"), 0);
}

// Saves that die between writing the temporary file and renaming it, played by a child
// killed by the file size limit in the middle of its write, leave their temporaries; the
// next save clears them, and nothing else that happens to lie beside the file.
TEST_F(SettingsFilesTest, TheNextSaveClearsWhatCrashedSavesLeft) {
    const std::string path = Path("window");
    for (int crash = 0; crash < 2; ++crash) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // SIGXFSZ dumps core by default; a zero limit keeps the planned crash from leaving a
            // core file.
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            // Here the signal keeps its default action, so the child dies inside the write and no
            // cleanup of the save can run.
            const rlimit limit{16, 16};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::string childReason;
            ReplaceSettingsFile(path, std::string(4000, 'x'), childReason);
            // Reached only if the save outlived the limit; the parent then sees a normal exit and
            // the WIFSIGNALED check fails.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save was meant to die in its write";
    }
    // Two, not one: the second save died in its write without having cleared what the first left,
    // so the clearing is left to a save that gets further.
    ASSERT_EQ(OtherFiles("window"), 2) << "the crashed saves left no temporaries to clear";
    // Names close to a temporary's that must survive: an ending of three characters, one of seven,
    // one of six with a hyphen, and one beside another file name.
    const char* kept[] = {"window.new", "window.1234567", "window.ab-def", "notes.abcdef"};
    for (const char* name : kept) {
        // The stream is a temporary object, so the file is written and closed by the end of the
        // statement, before the save looks at the folder.
        std::ofstream(Path(name)) << "not the game's\n";
    }

    std::string reason;
    ASSERT_TRUE(ReplaceSettingsFile(path, "width=800\n", reason)) << reason;
    EXPECT_EQ(Contents(path), "width=800\n");
    // The four kept files and nothing more, so both temporaries are gone; the loop then says which
    // name is missing if one is.
    EXPECT_EQ(OtherFiles("window"), static_cast<int>(std::size(kept)));
    for (const char* name : kept) {
        EXPECT_TRUE(std::filesystem::exists(Path(name))) << name;
    }
}

TEST_F(SettingsFilesTest, TellsMissingFromUnreadable) {
    // Filled beforehand so that the check below shows the call itself empties the text when there
    // is no file.
    std::string text = "stale";
    std::string reason;
    EXPECT_EQ(ReadSettingsFile(Path("none"), text, reason), SettingsFileRead::kMissing);
    EXPECT_EQ(text, "");

    // A path that exists but is not a file must not pass for a missing one.
    std::filesystem::create_directory(folder_ / "a_folder");
    EXPECT_EQ(ReadSettingsFile(Path("a_folder"), text, reason), SettingsFileRead::kUnreadable);
    EXPECT_FALSE(reason.empty());

    // A file of 100000 bytes is refused for its size, and no first part of it is handed back in
    // text.
    std::ofstream(Path("huge")) << std::string(100000, '#');
    // The folder case has just filled the reason, so without this the next check would pass on the
    // old one.
    reason.clear();
    EXPECT_EQ(ReadSettingsFile(Path("huge"), text, reason), SettingsFileRead::kUnreadable);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(text, "");
}

}  // namespace
