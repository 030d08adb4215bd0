#include <time.h>

#include <cstdio>
#include <cstdlib>

#include "platform/sdl/sdl_bench.h"
#include "platform/sdl/sdl_internal.h"

const char* RendererName() {
    SDL_RendererInfo info;
    if (!PlatformIsRunning() || SDL_GetRendererInfo(gScreen.renderer, &info) != 0) {
        return "";
    }
    return info.name;
}

void ReportFirstPresent() {
    static bool presentedBefore = false;
    if (presentedBefore) {
        return;
    }
    presentedBefore = true;
    if (std::getenv("HOSHIMI_REPORT_FIRST_FRAME") == nullptr) {
        return;
    }
    // The monotonic clock is shared by every process, so whoever started this one can
    // subtract its own reading from this.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "hoshimi: first frame presented at %lld.%09ld\n",
                 static_cast<long long>(now.tv_sec), now.tv_nsec);
    std::fflush(stderr);
}
