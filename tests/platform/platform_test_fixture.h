// A running SDL layer for each test, with a scratch folder for the files it loads.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

class PlatformTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside this test's scratch folder.
    std::string PathOf(const std::string& name) const;

    std::filesystem::path scratch_;
};

// The same with SDL_RENDER_DRIVER naming `driver` (none, for null) while the layer starts
// and runs, and as it was once the test ends.
class RenderDriverTest : public PlatformTest {
protected:
    explicit RenderDriverTest(const char* driver) : driver_(driver) {}
    void SetUp() override;
    void TearDown() override;

private:
    const char* driver_;
    std::optional<std::string> previousDriver_;
};

// Points the single-instance lock at a file of this process, so tests may run in parallel,
// and the remembered window at a folder beside it (the lock's path + ".config"); chooses
// SDL's offscreen and dummy drivers unless the environment names others.
std::string UseOwnLockFile();

unsigned int Rgb(unsigned int pixel);
