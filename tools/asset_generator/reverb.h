// A light stereo room for the music.
#pragma once

#include <vector>

// In place on interleaved stereo that loops: the room runs over the loop twice and keeps
// the second pass, so the tail of the last bars rings on into the first.
void ApplyLoopingReverb(std::vector<float>& stereo, float wetLevel);
