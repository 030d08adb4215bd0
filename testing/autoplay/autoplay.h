// A scripted player that runs whole cycles of the game (title, night, ending) through the
// frame loop's own steps, with frame pacing off so a cycle takes as long as its drawing.
#pragma once

#include <functional>

struct AutoplayResult {
    int cyclesPlayed = 0;
    int goodEndings = 0;
    int badEndings = 0;
    long frames = 0;
};

struct AutoplayOptions {
    int cycles = 1;
    // Each night ends after its first half second, the boy set down past x 430, for runs
    // that only need every scene built and drawn (damaged data).
    bool quickNights = false;
    // Runs with the number of the cycle about to begin, before its title is built.
    std::function<void(int)> beforeCycle = [](int) {};
    // Runs with the cycle's number once its ending has led back to the title.
    std::function<void(int)> afterCycle = [](int) {};
    // Runs after every frame.
    std::function<void()> afterFrame = [] {};
};

// Plays the cycles, alternating a night that wins her heart with one that walks away,
// then presses Escape. -1 when the platform cannot start, else 0; a cycle that never
// ends (which would be a fault of the game) stops the run early.
int PlayCycles(const AutoplayOptions& options, AutoplayResult& result);
