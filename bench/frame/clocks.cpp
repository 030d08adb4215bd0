/*
 * Reads a POSIX clock as seconds in a double, so work is timed by subtracting two readings of one
 * clock.
 */
#include "bench/frame/clocks.h"

#include <time.h>

namespace {

double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double ProcessCpuSeconds() {
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

double MonotonicSeconds() {
    return Read(CLOCK_MONOTONIC);
}
