#include "bench/frame/window_save.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "bench/frame/clocks.h"
#include "platform/platform.h"
#include "testing/probes/testing_probes.h"

namespace {

// A second for the change to settle, and some more for the save.
constexpr double kFramesAfterAResizeSeconds = 1.3;
constexpr useconds_t kFrameIntervalMicroseconds = 16667;

}  // namespace

WindowSaveFrames MeasureWindowSaveFrames(int resizes) {
    std::vector<double> saving;
    std::vector<double> others;
    for (int resize = 0; resize < resizes; ++resize) {
        ResizeWindow(700 + resize % 2 * 20, 520);
        std::vector<double> frames;
        const double end = MonotonicSeconds() + kFramesAfterAResizeSeconds;
        while (MonotonicSeconds() < end) {
            const double start = MonotonicSeconds();
            ProcessWindowMessages();
            ClearScreen();
            PresentScreen();
            frames.push_back((MonotonicSeconds() - start) * 1000.0);
            usleep(kFrameIntervalMicroseconds);
        }
        const auto longest = std::max_element(frames.begin(), frames.end());
        saving.push_back(*longest);
        frames.erase(longest);
        others.insert(others.end(), frames.begin(), frames.end());
    }
    return {Summarise(saving), Summarise(others)};
}
