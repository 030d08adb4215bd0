// Plays many whole cycles under the offscreen driver and prints the resident memory after
// the second and the last, to show that nothing a scene loads outlives it.
// Usage: bench_soak [cycles] [data folder]
// Defaults: 20 cycles (about three minutes; pass 200 for the long check), the built data.
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/soak/resident_memory.h"
#include "testing/autoplay/autoplay.h"

namespace {

// <chrono> cannot be compiled with the game's Shift_JIS execution character set.
double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 20;
    const char* dataFolder = argc > 2 ? argv[2] : HOSHIMI_DATA_DIR;
    if (cycles < 1 || chdir(dataFolder) != 0) {
        std::fprintf(stderr, "usage: bench_soak [cycles >= 1] [data folder]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // One core for the drawing instead of llvmpipe's threads on a shared machine.
    setenv("SDL_RENDER_DRIVER", "software", 0);
    // A lock of its own, so a game being played meanwhile does not stop the run.
    const std::string lockFile = "/tmp/hoshimi-soak-" + std::to_string(getpid()) + ".lock";
    setenv("HOSHIMI_LOCK_FILE", lockFile.c_str(), 0);

    long residentAfterSecond = -1;
    long residentAtEnd = -1;
    const double start = MonotonicSeconds();
    AutoplayResult result;
    AutoplayOptions options;
    options.cycles = cycles;
    options.afterCycle = [&](int cycle) {
        if (cycle == 2) {
            residentAfterSecond = ResidentKibibytes();
        }
        if (cycle == 2 || cycle % 10 == 0) {
            std::printf("soak: after cycle %d: %ld KiB resident\n", cycle, ResidentKibibytes());
            std::fflush(stdout);
        }
        if (cycle == cycles) {
            residentAtEnd = ResidentKibibytes();
        }
    };
    const int status = PlayCycles(options, result);
    const double seconds = MonotonicSeconds() - start;
    unlink(lockFile.c_str());
    if (status != 0) {
        return 1;
    }

    std::printf("soak: %d cycles (%d good endings, %d bad), %ld frames in %.1f s (%.0f fps)\n",
                result.cyclesPlayed, result.goodEndings, result.badEndings, result.frames, seconds,
                static_cast<double>(result.frames) / seconds);
    if (residentAfterSecond >= 0) {
        std::printf("soak: resident memory after cycle 2: %ld KiB\n", residentAfterSecond);
    }
    std::printf("soak: resident memory after cycle %d: %ld KiB\n", result.cyclesPlayed,
                residentAtEnd);
    if (residentAfterSecond >= 0 && residentAtEnd >= 0) {
        std::printf("soak: growth from cycle 2: %ld KiB\n", residentAtEnd - residentAfterSecond);
    }
    return result.cyclesPlayed == cycles ? 0 : 1;
}
