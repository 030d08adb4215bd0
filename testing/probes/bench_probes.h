// What the SDL layer tells its benchmarks, and the switch they and the tests use to run
// frames unpaced. The shipped game links none of this.
#pragma once

// The SDL renderer drawing the frames ("software", "opengl", ...); empty when not running.
const char* RendererName();
// Sound clips whose decoding still goes on frame by frame.
int SoundClipsStillDecoding();
// 1 (the default) paces PresentScreen to 60 frames per second; 0 returns at once.
int SetFramePacing(int enabled);
// Narration on or off from now on, for this run alone and without a word.
void RunWithNarration(bool on);
