/*
 * Runs one scene for a number of wall-clock seconds and prints the CPU share of each second, the
 * spread of the frame intervals and the mean share. The scene is settled before any clock is read,
 * so loading does not count. The scene is destroyed before the platform is shut down.
 */
#include "bench/frame/paced_run.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/frame/clocks.h"
#include "bench/frame/figures.h"
#include "bench/frame/scene_driver.h"
#include "platform/platform.h"
#include "shell/frame_step.h"
#include "testing/probes/bench_probes.h"
#include "testing/probes/testing_probes.h"

namespace {

// Past the first conversation, so the night shows its plain sky and walkers.
constexpr int kQuietNightFrame = 601;
// An interval this long means a refresh went by without a new frame.
constexpr double kDroppedFrameMs = 1.5 * 1000.0 / 60.0;

}  // namespace

int RunPacedScene(const char* scene, int seconds) {
    if (!StartPlatform()) {
        return 1;
    }
    const bool night = std::strcmp(scene, "night") == 0;
    // Any name other than "night" gives the title.
    std::unique_ptr<Scene> current = night ? BuildNight() : BuildTitle();
    Settle(current);
    if (night) {
        // Placed after settling, since the settling frames run the night too and would move it on
        // from the chosen frame.
        PlaceNight(*current, kQuietNightFrame);
    }
    std::printf("renderer %s\npacing %s\n", RendererName(), FramePacingMethod());

    const double cpuStart = ProcessCpuSeconds();
    const double wallStart = MonotonicSeconds();
    double cpuMark = cpuStart;
    double wallMark = wallStart;
    double previousFrame = wallStart;
    std::vector<double> intervalsMs;
    for (int second = 0; second < seconds;) {
        RunFrameOf(current);
        const double now = MonotonicSeconds();
        intervalsMs.push_back((now - previousFrame) * 1000.0);
        previousFrame = now;
        // A second closes on the first frame at or past 1.0 s, so the share is divided by the real
        // span: 0.25 s of CPU over 1.01 s prints 24.75.
        if (now - wallMark >= 1.0) {
            const double cpu = ProcessCpuSeconds();
            std::printf("second %.2f\n", 100.0 * (cpu - cpuMark) / (now - wallMark));
            cpuMark = cpu;
            wallMark = now;
            ++second;
        }
    }
    // The first interval runs from before the first frame, not between two.
    intervalsMs.erase(intervalsMs.begin());
    int dropped = 0;
    for (const double interval : intervalsMs) {
        // The limit works out at 25 ms, and an interval of exactly that is not counted.
        dropped += interval > kDroppedFrameMs ? 1 : 0;
    }
    const Figure intervals = Summarise(intervalsMs);
    std::printf("intervals %.3f %.3f %d %d\n", intervals.median, intervals.p99, dropped,
                intervals.samples);
    // Both marks stand at the last closed second, so the mean covers the same span as the printed
    // seconds.
    std::printf("mean %.2f\n", 100.0 * (cpuMark - cpuStart) / (wallMark - wallStart));
    std::fflush(stdout);
    current.reset();
    ShutdownPlatform();
    return 0;
}
