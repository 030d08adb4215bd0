// Figures that need a process of their own: the game's start-up, and CPU while paced in
// a real window.
#pragma once

#include <string>

#include "bench/frame/figures.h"

// Milliseconds of wall time from starting the game binary to its first presented frame:
// under the "offscreen" driver with the software renderer, or in an "x11" window on the
// display named by DISPLAY with the renderer the game chooses.
Figure MeasureStartUp(const std::string& gamePath, const std::string& dataFolder,
                      const std::string& videoDriver, int runs);

struct PacedCpu {
    bool measured = false;
    // Percent of one core in each second of the run.
    Figure percentPerSecond;
    double meanPercent = 0.0;
    std::string renderer;
    std::string pacing;
    // Frame intervals in ms, and how many of them missed a refresh.
    Figure intervals;
    int droppedFrames = 0;
};

// How the paced child draws: renderDriver "" lets the game choose.
struct PacedRenderer {
    const char* renderDriver;
};

// Runs this benchmark again in paced mode on the X display named by DISPLAY, showing
// `scene` ("title" or "night") for `seconds`.
PacedCpu MeasurePacedCpu(const std::string& dataFolder, const std::string& scene,
                         const PacedRenderer& renderer, int seconds);
