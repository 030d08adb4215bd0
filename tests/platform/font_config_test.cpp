/*
 * Checks how text behaves when the system has no Japanese font, or no font at all. Each test
 * points Fontconfig at a configuration of its own before asking for the first font, then examines
 * the handle, the messages and the drawing result.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/platform.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

constexpr char kDejaVuFolder[] = "/usr/share/fonts/truetype/dejavu";

// Runs with a font configuration that sees only the fonts in one folder. The layer looks
// fonts up afresh each time it starts, and no font is made before a test asks for one.
class FontConfigurationTest : public PlatformTest {
protected:
    // Must run before the test's first font is made, or the system's usual fonts may already be in
    // use. The cache is kept beside the configuration, apart from the user's own.
    void UseOnlyFontsIn(const std::string& folder) {
        const std::string config = PathOf("fonts.conf");
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << folder
                              << "</dir><cachedir>" << PathOf("cache")
                              << "</cachedir></fontconfig>\n";
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
    }

    void TearDown() override {
        // The environment belongs to the whole process, so a leftover value would limit the fonts
        // of later tests too.
        unsetenv("FONTCONFIG_FILE");
        PlatformTest::TearDown();
    }
};

TEST_F(FontConfigurationTest, WithoutJapaneseFontsAnyFontStillDrawsAndTheReasonIsGiven) {
    if (!std::filesystem::exists(kDejaVuFolder)) {
        // Leaves the test body at once, so a machine without these fonts reports a skip and not a
        // failure.
        GTEST_SKIP() << "needs " << kDejaVuFolder;
    }
    UseOnlyFontsIn(kDejaVuFolder);
    testing::internal::CaptureStderr();
    const int font = CreateFontToHandle("MS Gothic", 18, 4, -1, -1, -1, 0, -1);
    const std::string output = testing::internal::GetCapturedStderr();
    ASSERT_GE(font, 0);
    EXPECT_NE(FontFamilyName(font).find("DejaVu"), std::string::npos) << FontFamilyName(font);
    // The fallback is reported in exactly one line.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_NE(output.find("Japanese"), std::string::npos) << output;
    EXPECT_GT(GetStringWidthWithFont("Dawn", 4, font, 0), 0);
}

TEST_F(FontConfigurationTest, WithoutAnyFontTextIsSkippedQuietly) {
    // The folder exists but is empty, so the configuration is valid and still yields no font.
    std::filesystem::create_directory(PathOf("no-fonts"));
    UseOnlyFontsIn(PathOf("no-fonts"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(CreateFontToHandle("MS Gothic", 18, 4, -1, -1, -1, 0, -1), -1);
    // Text drawn without naming a font must fail in the same way, and the pixel check below shows
    // that nothing was painted.
    EXPECT_EQ(DrawFormattedText(0, 0, MakeColor(255, 255, 255), "%d", 5), -1);
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_NE(output.find("no font"), std::string::npos) << output;
    EXPECT_EQ(ReadBackScreenPixel(2, 2), 0xff000000u);
}

}  // namespace
