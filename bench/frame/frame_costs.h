// Frame and switch costs of the real game scenes, measured in this process through the
// real SDL layer. Needs the platform running with pacing off and the data folder as the
// working directory.
#pragma once

#include <string>
#include <vector>

#include "bench/frame/figures.h"

struct NamedFigure {
    std::string name;
    Figure figure;
};

struct FrameCosts {
    // An empty frame: window messages, clearing and presenting, nothing drawn.
    Figure floor;
    // CPU milliseconds of one whole frame of each kind.
    std::vector<NamedFigure> frames;
    // CPU and wall milliseconds of the frame that destroys one scene and builds the next.
    std::vector<NamedFigure> switchCpu;
    std::vector<NamedFigure> switchWall;
};

// Each kind is measured framesPerRound frames in each of `rounds` rounds, the kinds taking
// turns so that a busy moment of the machine does not fall on one kind alone.
FrameCosts MeasureFrameCosts(int rounds, int framesPerRound, int switchCycles);
