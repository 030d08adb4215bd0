// The frame benchmark: what each kind of frame, each scene switch and the start-up cost,
// against the floor of an empty frame, and the CPU the game takes while paced.
// Usage: bench_frame [--quick]
//        bench_frame --paced title|night seconds   (the child mode it runs itself)
// Frame and switch costs use the software renderer under the offscreen driver with dummy
// audio, pacing off; the paced rows need an X display (scripts/bench starts Xvfb).
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/frame/child_runs.h"
#include "bench/frame/frame_costs.h"
#include "bench/frame/frame_table.h"
#include "bench/frame/paced_run.h"
#include "bench/frame/window_save.h"
#include "platform/platform.h"
#include "shell/frame_step.h"
#include "testing/probes/bench_probes.h"
#include "testing/probes/testing_probes.h"

namespace {

// The --quick settings fill these by position, so a member added or moved here must be matched in
// main.
struct Settings {
    int rounds = 3;
    int framesPerRound = 200;
    int switchCycles = 8;
    int startUpRuns = 10;
    int pacedSeconds = 10;
    int windowSaves = 8;
};

// These two are multiples of the empty frame's median, not milliseconds: over a floor of 0.4 ms, a
// title frame may cost 0.6 ms and a night frame 1.0 ms.
constexpr double kTitleFrameGoal = 1.5;
constexpr double kNightFrameGoal = 2.5;
// Narration may add no more than this to a frame of the night.
constexpr double kNarrationCostGoal = 1.05;
constexpr double kSwitchGoalMs = 50.0;
constexpr double kStartUpGoalMs = 300.0;
constexpr double kNightPacedGoalPercent = 20.0;
constexpr double kTitlePacedGoalPercent = 10.0;
constexpr double kFrameIntervalMs = 1000.0 / 60.0;
// Allowed either way, so a median from about 16.57 to 16.77 ms passes.
constexpr double kIntervalMedianToleranceMs = 0.1;
constexpr double kIntervalP99GoalMs = 17.5;

// The renderer as the game chooses it (the software one when the machine has no GPU),
// then GL named outright, which without a GPU is drawn on the CPU by llvmpipe.
const PacedRenderer kPacedRenderers[] = {{""}, {"opengl"}};

// Replaces whatever the caller's environment says, so it must run before the platform starts. The
// child runs set their own drivers over these.
void UseRepeatableDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const std::string lockFile = "/tmp/hoshimi-bench-frame-main-" + std::to_string(getpid());
    setenv("HOSHIMI_LOCK_FILE", lockFile.c_str(), 1);
}

bool MeasureInProcess(const Settings& settings, FrameCosts& costs, WindowSaveFrames& saves,
                      std::string& renderer) {
    if (!StartPlatform()) {
        return false;
    }
    // Pacing goes off before anything is timed, or the wait for the next frame would count in the
    // wall times of switches and window saves.
    SetFramePacing(0);
    renderer = RendererName();
    costs = MeasureFrameCosts(settings.rounds, settings.framesPerRound, settings.switchCycles);
    saves = MeasureWindowSaveFrames(settings.windowSaves);
    ShutdownPlatform();
    // The path is the one UseRepeatableDrivers put in the environment, so that must have run
    // first.
    unlink(getenv("HOSHIMI_LOCK_FILE"));
    return true;
}

void PrintFrameRows(const FrameCosts& costs) {
    const double floor = costs.floor.median;
    PrintMillisecondRow("floor (empty frame)", costs.floor, floor, "", true);
    for (const NamedFigure& frame : costs.frames) {
        const bool night = frame.name.starts_with("night");
        // The goal follows from the name alone: kinds that begin with "night" get 2.5, and the
        // rest, the instruction page and the ending among them, get 1.5. Renaming a kind in
        // kFrameKinds can change its goal.
        const double goal = night ? kNightFrameGoal : kTitleFrameGoal;
        char goalText[32];
        std::snprintf(goalText, sizeof goalText, "<= %.1fx", goal);
        PrintMillisecondRow(frame.name, frame.figure, floor, goalText,
                            frame.figure.median <= goal * floor);
    }
    // Narration's own cost: the same frames of the night with it on, against off.
    const Figure* off = nullptr;
    const Figure* on = nullptr;
    for (const NamedFigure& frame : costs.frames) {
        // Found by the end of the name, and pointing into costs.frames. If either kind is absent
        // its pointer stays null and the comparison row is left out.
        off = frame.name.ends_with("narration off") ? &frame.figure : off;
        on = frame.name.ends_with("narration on") ? &frame.figure : on;
    }
    if (off != nullptr && on != nullptr) {
        PrintMillisecondRow("night, narration on (against off)", *on, off->median, "<= 1.05x",
                            on->median <= kNarrationCostGoal * off->median);
    }
    // MeasureSwitches adds to both lists in step, so one index finds the CPU and wall figures of
    // the same switch.
    for (std::size_t i = 0; i < costs.switchCpu.size(); ++i) {
        const Figure& cpu = costs.switchCpu[i].figure;
        const Figure& wall = costs.switchWall[i].figure;
        // Switches are held to their 99th percentile, not their median. With 8 cycles that is rank
        // 8, so the slowest switch decides.
        PrintMillisecondRow(costs.switchCpu[i].name + " (CPU)", cpu, 0.0, "<= 50 ms",
                            cpu.p99 <= kSwitchGoalMs);
        PrintMillisecondRow(costs.switchWall[i].name + " (wall)", wall, 0.0, "<= 50 ms",
                            wall.p99 <= kSwitchGoalMs);
    }
}

void PrintIntervalRow(const char* scene, const PacedCpu& paced) {
    // The median shows the pace is right, the 99th percentile that it is steady, and the count
    // that no frame was missed. A run without intervals has a median of 0 and fails the first
    // test.
    const bool met =
        std::abs(paced.intervals.median - kFrameIntervalMs) <= kIntervalMedianToleranceMs &&
        paced.intervals.p99 < kIntervalP99GoalMs && paced.droppedFrames == 0;
    PrintMillisecondRow(std::string("frame interval, ") + scene + " paced", paced.intervals, 0.0,
                        "16.67, < 17.5", met);
    // The 25 ms is kDroppedFrameMs worked out, 1.5 x 1000 / 60, and has to be changed along with
    // it.
    PrintTableNote(std::to_string(paced.droppedFrames) + " frames dropped (interval over 25 ms)");
}

void PrintPacedRows(const Settings& settings) {
    // MeasurePacedCpu always asks for the x11 driver, which needs a display, so without one a
    // single unmet row stands for all the paced runs.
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
            // Only the game's own choice is held to the goal; the rest are for comparison.
            const bool gamesChoice = *renderer.renderDriver == 0;
            const std::string name = std::string("CPU paced, ") + scene + " (" +
                                     (paced.renderer.empty() ? "?" : paced.renderer) +
                                     (gamesChoice ? ", the game's choice" : "") + ")";
            // An unmeasured run has a median of 0, which would meet the goal, so measured is
            // tested too. The median is that of the one-second readings, while the note below
            // gives the mean over the run.
            PrintPercentRow(name, paced.percentPerSecond, gamesChoice ? goalText : "",
                            paced.measured && paced.percentPerSecond.median <= goal);
            if (paced.measured) {
                char note[96];
                std::snprintf(note, sizeof note, "mean over %d s: %.1f %% of a core, paced by %s",
                              settings.pacedSeconds, paced.meanPercent, paced.pacing.c_str());
                PrintTableNote(note);
            }
            if (paced.measured && gamesChoice) {
                PrintIntervalRow(scene, paced);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Handled before UseRepeatableDrivers, which would replace the x11 driver the parent chose for
    // this child. atoi gives 0 for text that is no number, and that becomes 1 second.
    if (argc == 4 && std::strcmp(argv[1], "--paced") == 0) {
        return RunPacedScene(argv[2], std::max(1, std::atoi(argv[3])));
    }
    Settings settings;
    if (argc == 2 && std::strcmp(argv[1], "--quick") == 0) {
        // In order: 1 round, 100 frames a round, 2 switch cycles, 3 start-ups, 3 paced seconds and
        // 4 window saves.
        settings = Settings{1, 100, 2, 3, 3, 4};
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: bench_frame [--quick]\n");
        return 2;
    }
    // The scenes are measured with the data folder as the working directory, so this comes before
    // the platform starts.
    if (chdir(HOSHIMI_DATA_DIR) != 0) {
        std::fprintf(stderr, "bench_frame: no data folder at %s\n", HOSHIMI_DATA_DIR);
        return 1;
    }
    UseRepeatableDrivers();
    FrameCosts costs;
    WindowSaveFrames saves;
    std::string renderer;
    if (!MeasureInProcess(settings, costs, saves, renderer)) {
        return 1;
    }
    // Start-up is timed after MeasureInProcess has shut its platform down, so no second game is
    // running beside the child.
    const Figure startUp =
        MeasureStartUp(HOSHIMI_GAME_PATH, HOSHIMI_DATA_DIR, "offscreen", settings.startUpRuns);
    const bool xDisplay = getenv("DISPLAY") != nullptr;
    // Without a display the figure stays empty and its row is left out below.
    const Figure startUpInWindow =
        xDisplay ? MeasureStartUp(HOSHIMI_GAME_PATH, HOSHIMI_DATA_DIR, "x11", settings.startUpRuns)
                 : Figure{};

    std::printf(
        "bench_frame: frames and switches: %s renderer, offscreen video, dummy audio, "
        "pacing off;\n  CPU time of the whole process (all threads), %d x %d frames per "
        "kind, %d switches each\n",
        renderer.c_str(), settings.rounds, settings.framesPerRound, settings.switchCycles);
    PrintTableHeader();
    PrintFrameRows(costs);
    // Judged by the 99th percentile, which with 8 saves is the slowest: even that frame must fit
    // in one 60 Hz frame. The median of the frames without a save is the base for both rows.
    PrintMillisecondRow("frame, window saved (wall)", saves.saving, saves.others.median,
                        "< 16.7 ms", saves.saving.p99 < kFrameIntervalMs);
    PrintMillisecondRow("frame, window not saved (wall)", saves.others, saves.others.median, "",
                        true);
    PrintTableNote(std::string("the window saved in ") +
                   (getenv("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME") : "~/.config"));
    PrintMillisecondRow("start-up to first frame (wall)", startUp, 0.0, "< 300 ms",
                        startUp.median < kStartUpGoalMs);
    if (xDisplay) {
        PrintMillisecondRow("start-up, X window, game's renderer", startUpInWindow, 0.0, "< 300 ms",
                            startUpInWindow.median < kStartUpGoalMs);
    }
    PrintPacedRows(settings);
    // A missed goal shows only in the table. In this mode the exit status is non-zero only for
    // wrong arguments, a data folder that cannot be entered or a platform that does not start.
    return 0;
}
