// The frame that carries a save of the remembered window, which a resize or a switch to
// full screen brings a second later.
#pragma once

#include "bench/frame/figures.h"

struct WindowSaveFrames {
    // Wall milliseconds of the frame of each resize that starts the save.
    Figure saving;
    // Wall milliseconds of every other frame, for comparison.
    Figure others;
};

// Resizes the window `resizes` times, each followed by frames at 60 a second until the
// change has been saved. Needs the platform running and $XDG_CONFIG_HOME on the disk to
// be measured.
WindowSaveFrames MeasureWindowSaveFrames(int resizes);
