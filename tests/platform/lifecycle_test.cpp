/*
 * Checks what InitializePlatform and ShutdownPlatform take and give back: the lock against a
 * second copy, the window, and the handles of pictures, sounds and fonts. SetUp leaves the
 * platform unstarted, so each test makes these calls itself. A second copy of the program is
 * played by another descriptor on the same lock file.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/platform.h"
#include "testing/probes/bench_probes.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/fixture_files.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

class LifecycleTest : public testing::Test {
protected:
    void SetUp() override {
        lockPath_ = UseOwnLockFile();
        SetFramePacing(0);
    }
    void TearDown() override {
        // Also runs after tests that never started the platform or have already shut it down.
        ShutdownPlatform();
        std::filesystem::remove(lockPath_);
        std::filesystem::remove_all(lockPath_ + ".config");
    }
    std::string lockPath_;
};

TEST_F(LifecycleTest, SecondCopyIsRefusedWhileTheLockIsHeld) {
    // A flock lock belongs to the open file, not to the process, so this second open conflicts
    // just as another program would. LOCK_NB makes a refusal return at once instead of blocking.
    const int otherCopy = open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(otherCopy, 0);
    ASSERT_EQ(flock(otherCopy, LOCK_EX | LOCK_NB), 0);

    testing::internal::CaptureStderr();
    EXPECT_EQ(InitializePlatform(), -1);
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_NE(output.find("already running"), std::string::npos) << output;
    EXPECT_EQ(ProcessWindowMessages(), -1);

    // Closing the only descriptor drops its lock, so the same process can now start.
    close(otherCopy);
    EXPECT_EQ(InitializePlatform(), 0);
}

TEST_F(LifecycleTest, RunningCopyHoldsTheLock) {
    ASSERT_EQ(InitializePlatform(), 0);
    // Opened without O_CREAT: the running platform must already have made the file.
    const int otherCopy = open(lockPath_.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(otherCopy, 0);
    EXPECT_NE(flock(otherCopy, LOCK_EX | LOCK_NB), 0);
    ShutdownPlatform();
    EXPECT_EQ(flock(otherCopy, LOCK_EX | LOCK_NB), 0);
    close(otherCopy);
}

TEST_F(LifecycleTest, NoVideoMeansMinusOneAndNoWindowLeft) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(InitializePlatform(), -1);
    const std::string output = testing::internal::GetCapturedStderr();
    // Put back before the last start, which needs a driver that works.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_NE(output.find("cannot open a window"), std::string::npos) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_EQ(ReadBackScreenPixel(0, 0), 0u);
    // The failed start gave its lock back.
    EXPECT_EQ(InitializePlatform(), 0);
}

TEST_F(LifecycleTest, ShutdownReleasesEverythingAndStartsAgainClean) {
    char folder[] = "/tmp/hoshimi-lifecycle-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string picturePath = std::string(folder) + "/p.png";
    const std::string soundPath = std::string(folder) + "/s.wav";
    WritePng(picturePath, 4, 4, [](int, int) { return 0xffffffffu; });
    WriteWav(soundPath, 0.5);

    ASSERT_EQ(InitializePlatform(), 0);
    const int picture = LoadPicture(picturePath.c_str(), 0);
    const int sound = LoadSoundClip(soundPath.c_str(), 3, -1);
    const int font = CreateFontToHandle("MS Gothic", 18, 4, -1, -1, -1, 0, -1);
    ASSERT_GE(picture, 0);
    ASSERT_GE(sound, 0);
    ASSERT_GE(font, 0);
    // A looping sound and a faint blend are left in force, so the shutdown has something to stop
    // and reset.
    PlaySoundClip(sound, kPlayLoop, 1);
    SetBlendMode(kBlendAlpha, 10);
    EXPECT_EQ(ShutdownPlatform(), 0);

    ASSERT_EQ(InitializePlatform(), 0);
    // Handles from the first run must be refused in the second, where nothing has been loaded yet.
    EXPECT_EQ(DrawPicture(0, 0, picture, 0), -1);
    EXPECT_EQ(PlaySoundClip(sound, kPlayOnce, 1), -1);
    EXPECT_EQ(GetStringWidthWithFont("a", 1, font, 0), -1);
    // Had the blend of 10 survived, this white would come out darker.
    DrawRectangle(0, 0, 2, 2, MakeColor(255, 255, 255), 1);
    EXPECT_EQ(Rgb(ReadBackScreenPixel(0, 0)), 0xffffffu) << "blending starts off again";
    std::filesystem::remove_all(folder);
}

TEST_F(LifecycleTest, OperationsBeforeStartDoNothing) {
    EXPECT_EQ(ProcessWindowMessages(), -1);
    EXPECT_EQ(LoadPicture("./x.png", 0), -1);
    EXPECT_EQ(CreateFontToHandle("MS Gothic", 18, 4, -1, -1, -1, 0, -1), -1);
    EXPECT_EQ(DrawRectangle(0, 0, 1, 1, 0, 1), -1);
    EXPECT_EQ(PresentScreen(), -1);
    EXPECT_EQ(IsKeyDown(kKeyEscape), 0);
}

}  // namespace
