// Names the game reads that are not regular files: a named pipe, a socket, a folder, a
// device, or a link to one of them. Each is turned away as a missing file is, with one line
// naming it and saying what it is, and none may hold the caller. Each case runs under a
// watchdog that fails the test when the case does not end in time, where a blocked open or
// read would otherwise hang it.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "platform/system/instance_lock.h"
#include "platform/system/settings_files.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/fixture_files.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

constexpr std::chrono::seconds kLongestCase{10};
constexpr char kFontFile[] = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// Ends the process with a failure when the case it watches has not ended in time: a
// blocked open cannot be interrupted, and a test that hangs hides what it found.
class Watchdog {
public:
    explicit Watchdog(std::string what) : what_(std::move(what)), thread_([this] { Watch(); }) {}
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }

private:
    void Watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!ended_.wait_for(lock, kLongestCase, [this] { return done_; })) {
            // stdout: stderr may be captured by the case, and would never be read.
            std::printf("FAILED: %s did not end within %lld seconds\n", what_.c_str(),
                        static_cast<long long>(kLongestCase.count()));
            std::fflush(stdout);
            std::_Exit(1);
        }
    }

    std::string what_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

void MakeNamedPipe(const std::string& path) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
}

// Bound and closed: the name stays, and no one listens on it.
void MakeSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path) << path;
    path.copy(address.sun_path, path.size());
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
        << path;
    close(listener);
}

void MakeFolder(const std::string& path) {
    ASSERT_TRUE(std::filesystem::create_directory(path)) << path;
}

std::function<void(const std::string&)> LinkTo(const std::string& target) {
    return [=](const std::string& path) { std::filesystem::create_symlink(target, path); };
}

void MakeLinkToNamedPipe(const std::string& path) {
    MakeNamedPipe(path + ".pipe");
    std::filesystem::create_symlink(path + ".pipe", path);
}

struct NonFile {
    const char* name;
    std::function<void(const std::string& path)> make;
    // What the one line must say the name is.
    const char* said;
    bool isLink;
};

const NonFile kNonFiles[] = {
    {"named_pipe", MakeNamedPipe, "a named pipe", false},
    {"socket", MakeSocket, "a socket", false},
    {"folder", MakeFolder, "a folder", false},
    {"link_to_dev_zero", LinkTo("/dev/zero"), "a device", true},
    {"link_to_dev_random", LinkTo("/dev/random"), "a device", true},
    {"link_to_named_pipe", MakeLinkToNamedPipe, "a named pipe", true},
};

int LoadCells(const char* path) {
    int cells[4] = {1, 2, 3, 4};
    const int result = LoadPictureCells(path, 4, 4, 1, 16, 16, cells, 0);
    for (int cell : cells) {
        EXPECT_EQ(cell, -1);
    }
    return result;
}

struct Loader {
    const char* name;
    const char* extension;
    std::function<int(const char* path)> load;
};

const Loader kLoaders[] = {
    {"picture", ".png", [](const char* path) { return LoadPicture(path, 0); }},
    {"cells", ".png", LoadCells},
    {"wav_clip", ".wav", [](const char* path) { return LoadSoundClip(path, 3, -1); }},
    {"ogg_clip", ".ogg", [](const char* path) { return LoadSoundClip(path, 3, -1); }},
    {"music", ".ogg", [](const char* path) { return LoadMusicTrack(path); }},
};

int LinesIn(const std::string& said) {
    return static_cast<int>(std::count(said.begin(), said.end(), '\n'));
}

std::string NonFileName(int kind) {
    return kNonFiles[kind].name;
}

class NonFileAssetTest : public PlatformTest,
                         public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(NonFileAssetTest, IsTurnedAwayAtOnceWithOneLineSayingWhatItIs) {
    const Loader& loader = kLoaders[std::get<0>(GetParam())];
    const NonFile& nonFile = kNonFiles[std::get<1>(GetParam())];
    const std::string path = PathOf(std::string(nonFile.name) + loader.extension);
    nonFile.make(path);

    Watchdog watchdog(std::string("loading a ") + nonFile.name + " as a " + loader.name);
    testing::internal::CaptureStderr();
    EXPECT_EQ(loader.load(path.c_str()), -1);
    EXPECT_EQ(loader.load(path.c_str()), -1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LinesIn(said), 1) << said;
    EXPECT_NE(said.find(path), std::string::npos) << said;
    EXPECT_NE(said.find(std::string(nonFile.said) + ", not a regular file"), std::string::npos)
        << said;
}

INSTANTIATE_TEST_SUITE_P(Names, NonFileAssetTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kLoaders))),
                                          testing::Range(0,
                                                         static_cast<int>(std::size(kNonFiles)))),
                         [](const testing::TestParamInfo<NonFileAssetTest::ParamType>& info) {
                             return std::string(kLoaders[std::get<0>(info.param)].name) + "_" +
                                    NonFileName(std::get<1>(info.param));
                         });

// A picture with words is sought first as its copy in the language shown, under
// locale/<language>/ in the data folder (the working folder): a name there that is no
// regular file is turned away as any other, and the Japanese picture shown instead.
class LanguageCopyTest : public PlatformTest {
protected:
    void SetUp() override {
        if (const char* previous = std::getenv("LC_ALL")) {
            previousLocale_ = previous;
        }
        // An English system, as its other programs read it.
        setenv("LC_ALL", "en_US.UTF-8", 1);
        previousFolder_ = std::filesystem::current_path();
        PlatformTest::SetUp();
        std::filesystem::current_path(scratch_);
        std::filesystem::create_directories(PathOf("locale/en"));
    }
    void TearDown() override {
        std::filesystem::current_path(previousFolder_);
        PlatformTest::TearDown();
        if (previousLocale_) {
            setenv("LC_ALL", previousLocale_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }

    // The Japanese picture, green, as the game names it; a name of each case's own, since
    // the layer tells of a path once a process.
    std::string JapanesePicture(const std::string& name) const {
        WritePng(PathOf(name + ".png"), 4, 4, [](int, int) { return kJapaneseColor; });
        return "./" + name + ".png";
    }
    static std::string EnglishCopy(const std::string& name) {
        return "./locale/en/" + name + ".png";
    }

    // The colour of the picture drawn at the top left of the back screen.
    static unsigned int ShownColor(int picture) {
        ClearScreen();
        DrawPicture(0, 0, picture, 0);
        return Rgb(ReadBackScreenPixel(1, 1));
    }

    static constexpr unsigned int kJapaneseColor = 0xff00ff00u;
    static constexpr unsigned int kEnglishColor = 0xff0000ffu;

private:
    std::filesystem::path previousFolder_;
    std::optional<std::string> previousLocale_;
};

TEST_F(LanguageCopyTest, AGoodCopyIsShownInItsLanguage) {
    const std::string path = JapanesePicture("good");
    WritePng(PathOf(EnglishCopy("good")), 4, 4, [](int, int) { return kEnglishColor; });
    const int picture = LoadPicture(path.c_str(), 0);
    ASSERT_GE(picture, 0);
    EXPECT_EQ(ShownColor(picture), Rgb(kEnglishColor));
}

class NonFileLanguageCopyTest : public LanguageCopyTest, public testing::WithParamInterface<int> {};

TEST_P(NonFileLanguageCopyTest, IsTurnedAwayAtOnceAndTheJapanesePictureShown) {
    const NonFile& nonFile = kNonFiles[GetParam()];
    const std::string path = JapanesePicture(nonFile.name);
    const std::string copy = EnglishCopy(nonFile.name);
    nonFile.make(PathOf(copy));

    Watchdog watchdog(std::string("seeking a ") + nonFile.name + " as a picture's English copy");
    testing::internal::CaptureStderr();
    const int picture = LoadPicture(path.c_str(), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_GE(picture, 0) << said;
    EXPECT_EQ(ShownColor(picture), Rgb(kJapaneseColor));
    EXPECT_EQ(LinesIn(said), 1) << said;
    EXPECT_NE(said.find(copy + ": " + nonFile.said + ", not a regular file"), std::string::npos)
        << said;
}

INSTANTIATE_TEST_SUITE_P(Names, NonFileLanguageCopyTest,
                         testing::Range(0, static_cast<int>(std::size(kNonFiles))),
                         [](const testing::TestParamInfo<int>& info) {
                             return NonFileName(info.param);
                         });

// A font is found through fontconfig, which lists only the fonts it found as files; the
// name may stop being one afterwards, while the game runs: the layer looks a face up once
// a run.
class NonFileFontTest : public PlatformTest, public testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        unsetenv("FONTCONFIG_FILE");
        PlatformTest::TearDown();
    }
};

TEST_P(NonFileFontTest, IsTurnedAwayAtOnceWithOneLineSayingWhatItIs) {
    if (!std::filesystem::exists(kFontFile)) {
        GTEST_SKIP() << "needs " << kFontFile;
    }
    const NonFile& nonFile = kNonFiles[GetParam()];
    const std::string folder = PathOf("fonts");
    std::filesystem::create_directory(folder);
    const std::string font = folder + "/ipag.ttf";
    std::filesystem::create_symlink(kFontFile, font);
    const std::string config = PathOf("fonts.conf");
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << folder
                          << "</dir><cachedir>" << PathOf("cache") << "</cachedir></fontconfig>\n";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    const int found = CreateFontToHandle("MS Gothic", 18, 4, -1, -1, -1, 0, -1);
    ASSERT_GE(found, 0);
    ReleaseFont(found);
    std::filesystem::remove(font);
    nonFile.make(font);

    Watchdog watchdog(std::string("opening a ") + nonFile.name + " as a font");
    testing::internal::CaptureStderr();
    EXPECT_EQ(CreateFontToHandle("MS Gothic", 20, 4, -1, -1, -1, 0, -1), -1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LinesIn(said), 1) << said;
    EXPECT_NE(said.find(font), std::string::npos) << said;
    EXPECT_NE(said.find(std::string(nonFile.said) + ", not a regular file"), std::string::npos)
        << said;
}

INSTANTIATE_TEST_SUITE_P(Names, NonFileFontTest,
                         testing::Range(0, static_cast<int>(std::size(kNonFiles))),
                         [](const testing::TestParamInfo<int>& info) {
                             return NonFileName(info.param);
                         });

// The remembered window and the single-instance lock, read before the window opens.
class NonFileSettingsTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hoshimi-non-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
    }
    void TearDown() override {
        ReleaseInstanceLock();
        std::filesystem::remove_all(scratch_);
    }

    std::filesystem::path scratch_;
};

TEST_P(NonFileSettingsTest, TheRememberedWindowIsUnreadableAndSaysWhatItIs) {
    const NonFile& nonFile = kNonFiles[GetParam()];
    const std::string path = (scratch_ / "window").string();
    nonFile.make(path);

    Watchdog watchdog(std::string("reading a ") + nonFile.name + " as the remembered window");
    std::string text = "stale";
    std::string reason;
    EXPECT_EQ(ReadSettingsFile(path, text, reason), SettingsFileRead::kUnreadable);
    EXPECT_EQ(text, "");
    EXPECT_EQ(reason, std::string(nonFile.said) + ", not a regular file");
}

TEST_P(NonFileSettingsTest, TheLockIsRefusedWithOneLineSayingWhatItIs) {
    const NonFile& nonFile = kNonFiles[GetParam()];
    const std::string path = (scratch_ / "lock").string();
    nonFile.make(path);
    setenv("HOSHIMI_LOCK_FILE", path.c_str(), 1);

    Watchdog watchdog(std::string("taking a ") + nonFile.name + " as the lock");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AcquireInstanceLock());
    const std::string said = testing::internal::GetCapturedStderr();
    unsetenv("HOSHIMI_LOCK_FILE");
    EXPECT_EQ(LinesIn(said), 1) << said;
    EXPECT_NE(said.find(path), std::string::npos) << said;
    // The lock is never taken through a link: in a shared /tmp it could be anyone's.
    const std::string what = nonFile.isLink ? "a symbolic link" : nonFile.said;
    EXPECT_NE(said.find(what + ", not a regular file"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Names, NonFileSettingsTest,
                         testing::Range(0, static_cast<int>(std::size(kNonFiles))),
                         [](const testing::TestParamInfo<int>& info) {
                             return NonFileName(info.param);
                         });

}  // namespace
