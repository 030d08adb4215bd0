/*
 * Times the frames that follow each of a series of resizes and sorts them into two sets, those
 * during which a window save started and the rest. Each set is summarised once all resizes are
 * done.
 */
#include "bench/frame/window_save.h"

#include <unistd.h>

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
        // The width alternates between 700 and 720, so each resize after the first asks for a real
        // change.
        ResizeWindow(700 + resize % 2 * 20, 520);
        const double end = MonotonicSeconds() + kFramesAfterAResizeSeconds;
        while (MonotonicSeconds() < end) {
            const int savesBefore = WindowSavesStarted();
            const double start = MonotonicSeconds();
            ProcessWindowMessages();
            ClearScreen();
            PresentScreen();
            const double milliseconds = (MonotonicSeconds() - start) * 1000.0;
            (WindowSavesStarted() > savesBefore ? saving : others).push_back(milliseconds);
            // Sleeping outside the timed span spaces the frames without adding to their measured
            // time.
            usleep(kFrameIntervalMicroseconds);
        }
    }
    return {Summarise(saving), Summarise(others)};
}
