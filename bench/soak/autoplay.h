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

// Plays `cycles` cycles, alternating a night that wins her heart with one that walks away,
// then presses Escape. afterCycle runs with the cycle's number each time the ending has
// led back to the title. -1 when the platform cannot start, else 0; a cycle that never
// ends (which would be a fault of the game) stops the run early.
int PlayCycles(int cycles, const std::function<void(int)>& afterCycle, AutoplayResult& result);
