/*
 * Brings the platform layer up before each test and takes it down after. The environment and the
 * window settings go in before InitializePlatform, and the scratch folder and lock file are
 * removed after ShutdownPlatform. RenderDriverTest wraps the same steps, so its driver is named
 * before the layer starts and the former value returns once it has stopped.
 */
#include "tests/platform/platform_test_fixture.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/platform.h"
#include "testing/probes/bench_probes.h"

std::string UseOwnLockFile() {
    // The closing 0 keeps a value already in the environment; the 1 used for the paths below
    // overwrites it.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("hoshimi-platform-test-" + std::to_string(getpid()) + ".lock"))
                                 .string();
    setenv("HOSHIMI_LOCK_FILE", path.c_str(), 1);
    // The layer remembers its window there; a test must never touch the player's own.
    setenv("XDG_CONFIG_HOME", (path + ".config").c_str(), 1);
    return path;
}

void PlatformTest::SetUp() {
    UseOwnLockFile();
    // mkdtemp fills in the X's in place, so pattern holds the real name afterwards.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "hoshimi-platform-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    scratch_ = pattern;
    // Each test starts without a remembered window, as a first run does.
    setenv("XDG_CONFIG_HOME", PathOf("config").c_str(), 1);
    SetFramePacing(0);
    ChangeWindowMode(1);
    SetScreenMode(640, 480, 32, 60);
    ASSERT_EQ(InitializePlatform(), 0);
    SetDrawTarget(kBackScreen);
    ClearScreen();
}

void PlatformTest::TearDown() {
    ShutdownPlatform();
    SetFramePacing(1);
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
    std::filesystem::remove(getenv("HOSHIMI_LOCK_FILE"), ignored);
}

void RenderDriverTest::SetUp() {
    // Copied, as setenv may invalidate getenv's pointer; an empty optional means the variable was
    // unset.
    if (const char* previous = std::getenv("SDL_RENDER_DRIVER")) {
        previousDriver_ = previous;
    }
    if (driver_ != nullptr) {
        setenv("SDL_RENDER_DRIVER", driver_, 1);
    } else {
        unsetenv("SDL_RENDER_DRIVER");
    }
    PlatformTest::SetUp();
}

void RenderDriverTest::TearDown() {
    PlatformTest::TearDown();
    if (previousDriver_) {
        setenv("SDL_RENDER_DRIVER", previousDriver_->c_str(), 1);
    } else {
        unsetenv("SDL_RENDER_DRIVER");
    }
}

std::string PlatformTest::PathOf(const std::string& name) const {
    return (scratch_ / name).string();
}

unsigned int Rgb(unsigned int pixel) {
    return pixel & 0xffffffu;
}
