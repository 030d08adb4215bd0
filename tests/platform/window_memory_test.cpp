// The window's size and mode carried from one run to the next through the real layer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/platform.h"
#include "testing/probes/bench_probes.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

using std::chrono::milliseconds;

// Gives each test its own configuration folder and lock file, and lets it start and stop the real
// layer several times, so that one test can play several runs of the game. A file written before
// Start stands for what an earlier run left, and FileText after Stop shows what this run saved.
// XDG_CONFIG_HOME must point at the scratch folder before the first Start, because file_ is
// expected beneath it.
class WindowMemoryTest : public testing::Test {
protected:
    void SetUp() override {
        UseOwnLockFile();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hoshimi-window-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, so it needs a writable
        // string, and scratch_ can be set only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
        setenv("XDG_CONFIG_HOME", scratch_.c_str(), 1);
        file_ = scratch_ / "hoshimi" / "window";
        SetFramePacing(0);
    }
    // The layer stops before the folder is removed, because stopping can still write the window
    // file. Tests that end with Stop reach this shutdown a second time. The starting mode and the
    // frame pacing are process-wide settings, so they are put back for the next test.
    void TearDown() override {
        ShutdownPlatform();
        SetStartingFullscreen(-1);
        SetFramePacing(1);
        std::filesystem::remove_all(scratch_);
        std::filesystem::remove(getenv("HOSHIMI_LOCK_FILE"));
    }

    void WriteFile(const std::string& text) {
        // An output stream does not create missing folders, so the parent has to exist first. The
        // stream is a temporary, so the file is closed and complete when the next statement ends.
        std::filesystem::create_directories(file_.parent_path());
        std::ofstream(file_, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, so a missing file fails the text
    // comparisons rather than stopping the test.
    std::string FileText() const {
        std::ifstream file(file_, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    bool FileExists() const { return std::filesystem::exists(file_); }

    // Starts the layer as the game does and returns what it said on stderr.
    std::string Start() {
        testing::internal::CaptureStderr();
        // Mode and size are set before the layer is initialised. The 640 by 480 asked for here is
        // what the window opens with when no usable file says otherwise.
        ChangeWindowMode(1);
        SetScreenMode(640, 480, 32, 60);
        const int started = InitializePlatform();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(started, 0) << said;
        return said;
    }
    // Only one capture of stderr can be active at a time, so Start and Stop each end their own
    // before returning.
    std::string Stop() {
        testing::internal::CaptureStderr();
        ShutdownPlatform();
        return testing::internal::GetCapturedStderr();
    }

    // Frames as the game runs them, for the time given.
    static void RunFrames(milliseconds time) {
        // Runs for a span of real time rather than a number of frames, because the tests wait for
        // a save that depends on how long the window has been left alone.
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            ProcessWindowMessages();
            std::this_thread::sleep_for(milliseconds(16));
        }
    }

    // Puts a key press and its release into SDL's own queue and handles them at once, so callers
    // can check the new mode right after this returns.
    static void PressF11() {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.scancode = SDL_SCANCODE_F11;
            SDL_PushEvent(&event);
        }
        ProcessWindowMessages();
    }

    // The size is compared only for a window. In full screen the width and height passed in are
    // ignored, which is why a caller may give 0, 0.
    static void ExpectWindow(int width, int height, int fullscreen) {
        EXPECT_EQ(WindowIsFullscreen(), fullscreen);
        if (fullscreen == 0) {
            int shownWidth = 0;
            int shownHeight = 0;
            GetWindowSize(shownWidth, shownHeight);
            EXPECT_EQ(shownWidth, width);
            EXPECT_EQ(shownHeight, height);
        }
    }

    static SDL_Rect UsableDisplay() {
        SDL_Rect usable{};
        EXPECT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
        return usable;
    }

    std::filesystem::path scratch_;
    std::filesystem::path file_;
};

// The layer's own lines in what was said on stderr; drivers may add lines of their own.
int LayerLines(const std::string& said) {
    int lines = 0;
    for (std::size_t at = said.find("hoshimi: "); at != std::string::npos;
         at = said.find("hoshimi: ", at + 1)) {
        ++lines;
    }
    return lines;
}

TEST_F(WindowMemoryTest, AFirstRunOpensTheGamesSizeAndLeavesAFileAPersonCanRead) {
    EXPECT_EQ(LayerLines(Start()), 0);
    ExpectWindow(640, 480, 0);
    EXPECT_FALSE(FileExists()) << "saved before anything changed";
    EXPECT_EQ(LayerLines(Stop()), 0);
    const std::string text = FileText();
    EXPECT_NE(text.find("width=640\n"), std::string::npos) << text;
    EXPECT_NE(text.find("height=480\n"), std::string::npos) << text;
    EXPECT_NE(text.find("fullscreen=no\n"), std::string::npos) << text;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file_.parent_path()),
                            std::filesystem::directory_iterator()),
              1)
        << "a temporary file was left behind";
}

TEST_F(WindowMemoryTest, OpensAsTheLastRunLeftIt) {
    WriteFile("width=800\nheight=600\nfullscreen=no\n");
    EXPECT_EQ(LayerLines(Start()), 0);
    ExpectWindow(800, 600, 0);
    Stop();

    // This replaces what the first run saved when it stopped, so the second start sees a different
    // size and full screen.
    WriteFile("width=900\nheight=650\nfullscreen=yes\n");
    EXPECT_EQ(LayerLines(Start()), 0);
    ExpectWindow(0, 0, 1);
    // Leaving full screen goes back to the remembered windowed size.
    PressF11();
    ExpectWindow(900, 650, 0);
}

// The choice goes to SetStartingFullscreen: 1 asks for full screen, 0 for a window, and -1 leaves
// the remembered mode in force.
struct OverrideCase {
    const char* name;
    const char* remembered;
    int choice;
    int fullscreen;
};

void PrintTo(const OverrideCase& c, std::ostream* out) {
    *out << c.name;
}

const OverrideCase kOverrides[] = {
    {"windowed_over_remembered_fullscreen", "yes", 0, 0},
    {"fullscreen_over_remembered_window", "no", 1, 1},
    {"fullscreen_again", "yes", 1, 1},
    {"no_choice_keeps_the_window", "no", -1, 0},
};

class WindowOverrideTest : public WindowMemoryTest,
                           public testing::WithParamInterface<OverrideCase> {};

TEST_P(WindowOverrideTest, TheCommandLineChoiceWins) {
    WriteFile(std::string("width=800\nheight=600\nfullscreen=") + GetParam().remembered + "\n");
    // The choice has to be made before Start, since it decides the mode in which the window opens.
    SetStartingFullscreen(GetParam().choice);
    Start();
    ExpectWindow(800, 600, GetParam().fullscreen);
}

INSTANTIATE_TEST_SUITE_P(Choices, WindowOverrideTest, testing::ValuesIn(kOverrides),
                         [](const auto& info) { return std::string(info.param.name); });

// A null text stands for a file too long to spell out in the table; the test then writes 1 << 20 =
// 1048576 letters.
struct DamagedCase {
    const char* name;
    const char* text;
};

void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.name;
}

// An empty file counts as damaged and earns a message, whereas a missing file starts silently, as
// the first-run test checks.
const DamagedCase kDamagedFiles[] = {
    {"empty", ""},
    {"cut_short", "wid"},
    {"garbage", "\x89PNG\r\n\x1a\n\xff\xfe"},
    {"not_numbers", "width=big\nheight=small\nfullscreen=no\n"},
    {"huge", nullptr},
};

class DamagedFileTest : public WindowMemoryTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, GivesThePlainStartOneLineAndIsReplaced) {
    WriteFile(GetParam().text != nullptr ? GetParam().text : std::string(1 << 20, 'w'));
    const std::string said = Start();
    ExpectWindow(640, 480, 0);
    EXPECT_NE(said.find(file_.string()), std::string::npos) << said;
    // One line is allowed even where width and height are both unreadable, so a damaged file is
    // reported once and not once per value.
    EXPECT_EQ(LayerLines(said), 1) << said;
    Stop();
    // The whole text is compared, so nothing of the damaged content may survive the save.
    EXPECT_EQ(FileText(),
              "# The hoshimi window as it was left. Delete this file to start afresh.\n"
              "width=640\nheight=480\nfullscreen=no\n");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A line the layer cannot read costs that line alone: the window opens as the rest of the
// file says, one line names the file and the line, and the next save leaves it out.
struct UnreadableLineCase {
    const char* name;
    const char* line;
};

void PrintTo(const UnreadableLineCase& c, std::ostream* out) {
    *out << c.name;
}

// A known key with an unusable value, an unknown key and a fragment without a value are all
// expected to be handled alike.
const UnreadableLineCase kUnreadableLines[] = {
    {"language_in_capitals", "language=EN"},
    {"language_empty", "language="},
    {"language_not_shipped", "language=fr"},
    {"unknown_key", "speed=fast"},
    {"cut_short", "langu"},
};

class UnreadableLineTest : public WindowMemoryTest,
                           public testing::WithParamInterface<UnreadableLineCase> {};

TEST_P(UnreadableLineTest, DropsThatLineAlone) {
    WriteFile(std::string("width=820\nheight=620\nfullscreen=yes\n") + GetParam().line + "\n");
    const std::string said = Start();
    ExpectWindow(820, 620, 1);
    EXPECT_EQ(LayerLines(said), 1) << said;
    EXPECT_NE(said.find(file_.string()), std::string::npos) << said;
    EXPECT_NE(said.find("line 4 is not understood"), std::string::npos) << said;
    Stop();
    // ExpectWindow skips the size in full screen, so this saved text is what shows that 820 by 620
    // was read despite the bad line.
    EXPECT_EQ(FileText(),
              "# The hoshimi window as it was left. Delete this file to start afresh.\n"
              "width=820\nheight=620\nfullscreen=yes\n");
}

INSTANTIATE_TEST_SUITE_P(Lines, UnreadableLineTest, testing::ValuesIn(kUnreadableLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowMemoryTest, AFolderInPlaceOfTheFileIsNoCrash) {
    // This makes a folder at the very path of the file, so reading fails at the start and saving
    // fails at the end, and each has to be reported.
    std::filesystem::create_directories(file_);
    const std::string said = Start();
    ExpectWindow(640, 480, 0);
    EXPECT_NE(said.find(file_.string()), std::string::npos) << said;
    const std::string saidAtEnd = Stop();
    EXPECT_NE(saidAtEnd.find("cannot remember the window"), std::string::npos) << saidAtEnd;
}

TEST_F(WindowMemoryTest, AbsurdSizesAreClampedToTheGameAndTheDisplay) {
    // Both values lie below the game's own size, so each is raised to it: 100 to 640 and -7 to
    // 480. The message must quote the values as they were read.
    WriteFile("width=100\nheight=-7\nfullscreen=no\n");
    std::string said = Start();
    ExpectWindow(640, 480, 0);
    EXPECT_NE(said.find("100x-7"), std::string::npos) << said;
    Stop();
    EXPECT_NE(FileText().find("width=640\nheight=480\n"), std::string::npos);

    WriteFile("width=99999\nheight=99999\nfullscreen=no\n");
    said = Start();
    // The bounds are asked for after Start because SDL's video part must be running to answer.
    const SDL_Rect usable = UsableDisplay();
    // On a display narrower than the game the lower and upper limits would conflict, so the
    // comparison needs at least 640 px.
    ASSERT_GE(usable.w, 640);
    ExpectWindow(usable.w, usable.h, 0);
    EXPECT_NE(said.find("99999x99999"), std::string::npos) << said;
}

TEST_F(WindowMemoryTest, SavesAChangeOnlyOnceItHasSettled) {
    Start();
    // A border dragged for a while: nothing is written while it moves.
    for (int step = 0; step < 6; ++step) {
        // Six steps of 200 ms keep the window changing for about 1.2 s, so a delay of one second
        // counted from the first change would already have saved. The last step gives 700 + 5 x 20
        // = 800 by 500 + 5 x 10 = 550, the size expected in the file.
        ResizeWindow(700 + step * 20, 500 + step * 10);
        RunFrames(milliseconds(200));
        EXPECT_FALSE(FileExists()) << "saved while the window was still changing, step " << step;
    }
    RunFrames(milliseconds(1300));
    ASSERT_TRUE(FileExists()) << "not saved a second after the last change";
    EXPECT_NE(FileText().find("width=800\nheight=550\nfullscreen=no\n"), std::string::npos)
        << FileText();

    // Further frames without a change write nothing more.
    std::filesystem::remove(file_);
    // The file has just been removed, so any further write would show by its being back.
    RunFrames(milliseconds(1300));
    EXPECT_FALSE(FileExists()) << "saved again with nothing changed";
}

// A slow disk, played by saves held before they touch it: the frames go on while a save
// waits, a change made meanwhile is saved after it, and the file comes once the disk lets it.
TEST_F(WindowMemoryTest, ASlowDiskDoesNotHoldTheFrames) {
    Start();
    // The hold must be in place before the resize, or the save could reach the disk before it is
    // stopped.
    HoldWindowSaves(true);
    ResizeWindow(760, 560);
    RunFrames(milliseconds(1300));
    // Sampled while the hold is on, since the file may appear at any moment after the release.
    const bool savedWhileHeld = FileExists();
    // This change comes while the first save is still waiting, so the file must end with 780 by
    // 570 and not with 760 by 560.
    ResizeWindow(780, 570);
    HoldWindowSaves(false);
    EXPECT_FALSE(savedWhileHeld) << "the frame that saved waited for the disk";
    RunFrames(milliseconds(1300));
    EXPECT_NE(FileText().find("width=780\nheight=570\n"), std::string::npos) << FileText();
}

TEST_F(WindowMemoryTest, FullScreenIsRememberedWithTheWindowedSizeBeneathIt) {
    WriteFile("width=820\nheight=620\nfullscreen=no\n");
    Start();
    PressF11();
    ASSERT_EQ(WindowIsFullscreen(), 1);
    RunFrames(milliseconds(1300));
    EXPECT_NE(FileText().find("width=820\nheight=620\nfullscreen=yes\n"), std::string::npos)
        << FileText();
    PressF11();
    // No frames run after the second toggle, so the change has had no time to settle and the save
    // at shutdown has to record it.
    Stop();
    EXPECT_NE(FileText().find("width=820\nheight=620\nfullscreen=no\n"), std::string::npos)
        << FileText();
}

}  // namespace
