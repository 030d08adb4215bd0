// Runs paced frames of an empty loop through the SDL layer and prints how evenly they come.
// Usage: bench_pacing [frames]   (default 600, ten seconds; 7200 is a whole night)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/platform.h"
#include "testing/probes/testing_probes.h"

namespace {

using Clock = std::chrono::steady_clock;

// Needs a sorted vector with at least one element, as size() - 1 would wrap on an empty one. The
// index is rounded down, without interpolation: for 599 intervals, 0.99 * 598 = 592.02 picks index
// 592.
double Percentile(const std::vector<double>& sorted, double fraction) {
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
    return sorted[index];
}

}  // namespace

int main(int argc, char** argv) {
    // One interval takes two frames, hence the minimum; text that is not a number reads as 0 and
    // also becomes 2.
    const int frames = argc > 1 ? std::max(2, std::atoi(argv[1])) : 600;
    ChangeWindowMode(1);
    SetScreenMode(640, 480, 32, 60);
    if (InitializePlatform() != 0) {
        return 1;
    }
    SetDrawTarget(kBackScreen);

    std::vector<double> intervals;
    intervals.reserve(frames);
    const Clock::time_point start = Clock::now();
    Clock::time_point previous = start;
    // A non-zero result from the message pump ends the run early, and the intervals gathered so
    // far are still reported.
    for (int frame = 0; frame < frames && ProcessWindowMessages() == 0; ++frame) {
        ClearScreen();
        PresentScreen();
        const Clock::time_point now = Clock::now();
        // The first frame has no earlier frame to measure from; it only sets previous.
        if (frame > 0) {
            intervals.push_back(std::chrono::duration<double, std::milli>(now - previous).count());
        }
        previous = now;
    }
    const double seconds = std::chrono::duration<double>(previous - start).count();
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    std::printf("pacing: %s, video driver %s\n", FramePacingMethod(), driver ? driver : "default");
    ShutdownPlatform();

    // Percentile and back() below need at least one interval, so a run stopped before its second
    // frame ends here.
    if (intervals.empty()) {
        return 1;
    }
    // The percentiles, the worst interval taken from the back and the binary search for dropped
    // frames all rely on this order.
    std::sort(intervals.begin(), intervals.end());
    std::printf("frames: %zu intervals\n", intervals.size());
    std::printf("median interval: %.3f ms\n", Percentile(intervals, 0.5));
    std::printf("p99 interval:    %.3f ms\n", Percentile(intervals, 0.99));
    std::printf("worst interval:  %.3f ms\n", intervals.back());
    // An interval this long means a refresh went by without a new frame.
    const double droppedAboveMs = 1.5 * 1000.0 / 60.0;
    // upper_bound finds the first interval strictly above the limit, so the distance to the end is
    // the count: 16.7, 16.7, 25.0, 33.3 gives 1.
    const auto dropped =
        intervals.end() - std::upper_bound(intervals.begin(), intervals.end(), droppedAboveMs);
    std::printf("frames dropped:  %td (intervals over 25 ms)\n", dropped);
    std::printf("frames per second: %.2f\n", static_cast<double>(intervals.size()) / seconds);
    return 0;
}
