/*
 * Takes measurements from child processes by reading the lines they print. MeasureStartUp starts
 * the game afresh for each sample and times it up to its first-frame line; MeasurePacedCpu starts
 * this same program once with --paced and sorts its report by the first word of each line. Both
 * choose the child's drivers through its environment and remove the lock file once the children
 * have ended.
 */
#include "bench/frame/child_runs.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "bench/frame/child_process.h"
#include "bench/frame/clocks.h"

namespace {

constexpr double kStartUpTimeoutSeconds = 20.0;
constexpr const char* kFirstFrameMark = "hoshimi: first frame presented at ";

// The process id keeps two benchmarks running at once from sharing a lock file.
std::string OwnLockFile() {
    return "/tmp/hoshimi-bench-frame-" + std::to_string(getpid()) + ".lock";
}

std::string OwnPath() {
    char path[4096];
    // readlink writes no terminating zero, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

// Milliseconds from `started` to the first frame the child reports; -1 when it reports none.
double TimeToFirstFrame(ChildProcess& game, double started) {
    std::string line;
    // The timeout starts again with each line, so a game that keeps printing is waited for longer.
    while (game.ReadLine(line, kStartUpTimeoutSeconds)) {
        if (line.starts_with(kFirstFrameMark)) {
            const double presented = std::atof(line.c_str() + std::strlen(kFirstFrameMark));
            // Both times must come from the same clock: started at 100.00 and presented at 100.25
            // gives 250 ms.
            return (presented - started) * 1000.0;
        }
    }
    return -1.0;
}

}  // namespace

Figure MeasureStartUp(const std::string& gamePath, const std::string& dataFolder,
                      const std::string& videoDriver, int runs) {
    // An empty SDL_RENDER_DRIVER is removed from the child's environment, so a value inherited
    // from this process cannot make the choice for the game.
    const EnvironmentChanges changes{
        {"SDL_VIDEODRIVER", videoDriver},
        {"SDL_AUDIODRIVER", "dummy"},
        {"SDL_RENDER_DRIVER", videoDriver == "offscreen" ? "software" : ""},
        {"HOSHIMI_LOCK_FILE", OwnLockFile()},
        {"HOSHIMI_REPORT_FIRST_FRAME", "1"},
    };
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        ChildProcess game;
        const double started = MonotonicSeconds();
        if (!game.Start(gamePath, {}, dataFolder, changes)) {
            break;
        }
        const double milliseconds = TimeToFirstFrame(game, started);
        game.End();
        if (milliseconds < 0.0) {
            std::fprintf(stderr, "bench_frame: %s showed no first frame\n", gamePath.c_str());
            // Samples from earlier runs are kept, so the figure may rest on fewer than `runs`.
            break;
        }
        samples.push_back(milliseconds);
    }
    unlink(OwnLockFile().c_str());
    return Summarise(samples);
}

PacedCpu MeasurePacedCpu(const std::string& dataFolder, const std::string& scene,
                         const PacedRenderer& renderer, int seconds) {
    const EnvironmentChanges changes{
        {"SDL_VIDEODRIVER", "x11"},
        {"SDL_AUDIODRIVER", "dummy"},
        {"SDL_RENDER_DRIVER", renderer.renderDriver},
        {"HOSHIMI_LOCK_FILE", OwnLockFile()},
    };
    PacedCpu result;
    ChildProcess child;
    if (!child.Start(OwnPath(), {"--paced", scene, std::to_string(seconds)}, dataFolder, changes)) {
        return result;
    }
    std::vector<double> percents;
    std::string line;
    while (child.ReadLine(line, seconds + kStartUpTimeoutSeconds)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "second") {
            double percent = 0.0;
            words >> percent;
            percents.push_back(percent);
        } else if (key == "mean") {
            words >> result.meanPercent;
            // Only the mean line marks the run as measured; a child that stops before it leaves
            // this false.
            result.measured = true;
        } else if (key == "intervals") {
            words >> result.intervals.median >> result.intervals.p99 >> result.droppedFrames >>
                result.intervals.samples;
        } else if (key == "renderer") {
            words >> result.renderer;
        } else if (key == "pacing") {
            words >> result.pacing;
        } else {
            // The child's stderr shares the pipe, so its error messages arrive here and are passed
            // on.
            std::fprintf(stderr, "bench_frame (paced %s): %s\n", scene.c_str(), line.c_str());
        }
    }
    child.End();
    unlink(OwnLockFile().c_str());
    result.percentPerSecond = Summarise(percents);
    return result;
}
