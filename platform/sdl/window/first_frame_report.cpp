// Telling a benchmark when the first frame reached the screen (HOSHIMI_REPORT_FIRST_FRAME).
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/sdl/window/window_internal.h"

void ReportFirstPresent() {
    static bool presentedBefore = false;
    if (presentedBefore) {
        return;
    }
    presentedBefore = true;
    if (std::getenv("HOSHIMI_REPORT_FIRST_FRAME") == nullptr) {
        return;
    }
    // steady_clock is CLOCK_MONOTONIC, shared by every process, so whoever started this
    // one can subtract its own reading from this.
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceBoot);
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceBoot - seconds);
    std::fprintf(stderr, "hoshimi: first frame presented at %lld.%09lld\n",
                 static_cast<long long>(seconds.count()),
                 static_cast<long long>(nanoseconds.count()));
    std::fflush(stderr);
}
