// The frame benchmark: what each kind of frame, each scene switch and the start-up cost,
// against the floor of an empty frame, and the CPU the game takes while paced.
// Usage: bench_frame [--quick]
//        bench_frame --paced title|night seconds   (the child mode it runs itself)
// Frame and switch costs use the software renderer under the offscreen driver with dummy
// audio, pacing off; the paced rows need an X display (scripts/bench starts Xvfb).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/frame/child_runs.h"
#include "bench/frame/frame_costs.h"
#include "bench/frame/frame_table.h"
#include "bench/frame/paced_run.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_bench.h"
#include "platform/sdl/sdl_testing.h"

namespace {

struct Settings {
    int rounds = 3;
    int framesPerRound = 200;
    int switchCycles = 8;
    int startUpRuns = 10;
    int pacedSeconds = 10;
};

constexpr double kTitleFrameGoal = 1.5;
constexpr double kNightFrameGoal = 2.5;
constexpr double kSwitchGoalMs = 50.0;
constexpr double kStartUpGoalMs = 300.0;
constexpr double kNightPacedGoalPercent = 20.0;
constexpr double kTitlePacedGoalPercent = 10.0;

// SDL's own choice as the game makes it (GL, on llvmpipe without a GPU), then the
// software renderer through SDL's default GL window texture and through X's framebuffer.
const PacedRenderer kPacedRenderers[] = {{"", ""}, {"software", ""}, {"software", "0"}};

void UseRepeatableDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const std::string lockFile = "/tmp/hoshimi-bench-frame-main-" + std::to_string(getpid());
    setenv("HOSHIMI_LOCK_FILE", lockFile.c_str(), 1);
}

bool MeasureInProcess(const Settings& settings, FrameCosts& costs, std::string& renderer) {
    ChangeWindowMode(1);
    SetScreenMode(640, 480, 32, 60);
    if (InitializePlatform() != 0) {
        return false;
    }
    SetFramePacing(0);
    SetDrawTarget(kBackScreen);
    renderer = RendererName();
    costs = MeasureFrameCosts(settings.rounds, settings.framesPerRound, settings.switchCycles);
    ShutdownPlatform();
    unlink(getenv("HOSHIMI_LOCK_FILE"));
    return true;
}

void PrintFrameRows(const FrameCosts& costs) {
    const double floor = costs.floor.median;
    PrintMillisecondRow("floor (empty frame)", costs.floor, floor, "", true);
    for (const NamedFigure& frame : costs.frames) {
        const bool night = frame.name.starts_with("night");
        const double goal = night ? kNightFrameGoal : kTitleFrameGoal;
        char goalText[32];
        std::snprintf(goalText, sizeof goalText, "<= %.1fx", goal);
        PrintMillisecondRow(frame.name, frame.figure, floor, goalText,
                            frame.figure.median <= goal * floor);
    }
    for (std::size_t i = 0; i < costs.switchCpu.size(); ++i) {
        const Figure& cpu = costs.switchCpu[i].figure;
        const Figure& wall = costs.switchWall[i].figure;
        PrintMillisecondRow(costs.switchCpu[i].name + " (CPU)", cpu, 0.0, "<= 50 ms",
                            cpu.p99 <= kSwitchGoalMs);
        PrintMillisecondRow(costs.switchWall[i].name + " (wall)", wall, 0.0, "<= 50 ms",
                            wall.p99 <= kSwitchGoalMs);
    }
}

void PrintPacedRows(const Settings& settings) {
    if (getenv("DISPLAY") == nullptr) {
        PrintPercentRow("CPU while paced", Figure{}, "", false);
        PrintTableNote("no X display: run through scripts/bench, which starts Xvfb");
        return;
    }
    for (const char* scene : {"title", "night"}) {
        const bool night = std::strcmp(scene, "night") == 0;
        const double goal = night ? kNightPacedGoalPercent : kTitlePacedGoalPercent;
        char goalText[32];
        std::snprintf(goalText, sizeof goalText, "<= %.0f %%", goal);
        for (const PacedRenderer& renderer : kPacedRenderers) {
            const PacedCpu paced =
                MeasurePacedCpu(HOSHIMI_DATA_DIR, scene, renderer, settings.pacedSeconds);
            const std::string name = std::string("CPU paced, ") + scene + " (" +
                                     (paced.renderer.empty() ? "?" : paced.renderer) +
                                     (*renderer.windowFramebuffer != 0 ? " to X framebuffer" : "") +
                                     ")";
            PrintPercentRow(name, paced.percentPerSecond, goalText,
                            paced.measured && paced.percentPerSecond.median <= goal);
            if (paced.measured) {
                char note[96];
                std::snprintf(note, sizeof note, "mean over %d s: %.1f %% of a core, paced by %s",
                              settings.pacedSeconds, paced.meanPercent, paced.pacing.c_str());
                PrintTableNote(note);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--paced") == 0) {
        return RunPacedScene(argv[2], std::max(1, std::atoi(argv[3])));
    }
    Settings settings;
    if (argc == 2 && std::strcmp(argv[1], "--quick") == 0) {
        settings = Settings{1, 100, 2, 3, 3};
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: bench_frame [--quick]\n");
        return 2;
    }
    if (chdir(HOSHIMI_DATA_DIR) != 0) {
        std::fprintf(stderr, "bench_frame: no data folder at %s\n", HOSHIMI_DATA_DIR);
        return 1;
    }
    UseRepeatableDrivers();
    FrameCosts costs;
    std::string renderer;
    if (!MeasureInProcess(settings, costs, renderer)) {
        return 1;
    }
    const Figure startUp =
        MeasureStartUp(HOSHIMI_GAME_PATH, HOSHIMI_DATA_DIR, settings.startUpRuns);

    std::printf(
        "bench_frame: frames and switches: %s renderer, offscreen video, dummy audio, "
        "pacing off;\n  CPU time of the whole process (all threads), %d x %d frames per "
        "kind, %d switches each\n",
        renderer.c_str(), settings.rounds, settings.framesPerRound, settings.switchCycles);
    PrintTableHeader();
    PrintFrameRows(costs);
    PrintMillisecondRow("start-up to first frame (wall)", startUp, 0.0, "< 300 ms",
                        startUp.median < kStartUpGoalMs);
    PrintPacedRows(settings);
    return 0;
}
