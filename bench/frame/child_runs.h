// Figures that need a process of their own: the game's start-up, and CPU while paced in
// a real window.
#pragma once

#include <string>

#include "bench/frame/figures.h"

// Milliseconds of wall time from starting the game binary to its first presented frame,
// under the offscreen driver and the software renderer.
Figure MeasureStartUp(const std::string& gamePath, const std::string& dataFolder, int runs);

struct PacedCpu {
    bool measured = false;
    // Percent of one core in each second of the run.
    Figure percentPerSecond;
    double meanPercent = 0.0;
    std::string renderer;
    std::string pacing;
};

// How the paced child draws: renderDriver "" lets SDL choose as the game does;
// windowFramebuffer "0" makes the software renderer draw into the X window's own
// framebuffer instead of SDL's default, a GL texture.
struct PacedRenderer {
    const char* renderDriver;
    const char* windowFramebuffer;
};

// Runs this benchmark again in paced mode on the X display named by DISPLAY, showing
// `scene` ("title" or "night") for `seconds`.
PacedCpu MeasurePacedCpu(const std::string& dataFolder, const std::string& scene,
                         const PacedRenderer& renderer, int seconds);
