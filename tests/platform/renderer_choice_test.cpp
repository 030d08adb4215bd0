/*
 * Checks which renderer the layer ends up with and how a GPU is detected. The folder tests ask
 * FolderHasGpuDevice about made-up device folders without starting the layer. The other fixtures
 * start it through RenderDriverTest, with no driver named or with the software one, and read the
 * outcome back from RendererName.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/posix/gpu_devices.h"
#include "testing/probes/bench_probes.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

struct DeviceFolderCase {
    const char* name;
    std::vector<const char*> entries;
    bool hasGpu;
};

void PrintTo(const DeviceFolderCase& c, std::ostream* out) {
    *out << c.name;
}

class DeviceFolderTest : public testing::TestWithParam<DeviceFolderCase> {};

TEST_P(DeviceFolderTest, OnlyRenderAndCardNodesMeanAGpu) {
    // The process id keeps tests run in parallel out of each other's folder, and removing it at
    // the end gives the next case an empty one.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hoshimi-dri-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const char* entry : GetParam().entries) {
        // Ordinary one-byte files stand in for device nodes, so the answer has to come from the
        // names.
        std::ofstream(folder / entry).put('\0');
    }
    EXPECT_EQ(FolderHasGpuDevice(folder.c_str()), GetParam().hasGpu);
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    DeviceFolders, DeviceFolderTest,
    testing::Values(DeviceFolderCase{"empty", {}, false},
                    DeviceFolderCase{"by_path_only", {"by-path"}, false},
                    DeviceFolderCase{"render_node", {"by-path", "renderD128"}, true},
                    DeviceFolderCase{"card_only", {"card0"}, true}),
    [](const testing::TestParamInfo<DeviceFolderCase>& info) { return info.param.name; });

TEST(DeviceFolderTest, MissingFolderMeansNoGpu) {
    EXPECT_FALSE(FolderHasGpuDevice("/no/such/folder/dri"));
}

// The choice itself, on whatever this machine has, with no driver named.
class RendererChoiceTest : public RenderDriverTest {
protected:
    RendererChoiceTest() : RenderDriverTest(nullptr) {}
};

TEST_F(RendererChoiceTest, WithoutAGpuTheSoftwareRendererDraws) {
    // With a GPU present the choice depends on the machine, so there is no fixed name to expect.
    if (FolderHasGpuDevice("/dev/dri")) {
        GTEST_SKIP() << "this machine has a GPU";
    }
    EXPECT_STREQ(RendererName(), "software");
}

// The software renderer asked for by name, as the tests, benchmarks and Wine runs do.
class NamedSoftwareRendererTest : public RenderDriverTest {
protected:
    NamedSoftwareRendererTest() : RenderDriverTest("software") {}
};

TEST_F(NamedSoftwareRendererTest, ShowsTheWindowWithoutAGlContext) {
    ASSERT_STREQ(RendererName(), "software");
    // A whole frame is shown first, so the last check speaks of a window that has been drawn to.
    ASSERT_EQ(ClearScreen(), 0);
    ASSERT_EQ(PresentScreen(), 0);
    EXPECT_FALSE(WindowShownThroughGl());
}

}  // namespace
