// What the SDL layer tells its benchmarks.
#pragma once

// The SDL renderer drawing the frames ("software", "opengl", ...); empty when not running.
const char* RendererName();
// Called after every present; the first one prints its CLOCK_MONOTONIC time on stderr
// when HOSHIMI_REPORT_FIRST_FRAME is set, so a benchmark that started the process can
// time its start-up.
void ReportFirstPresent();
// Sound clips whose decoding still goes on frame by frame.
int SoundClipsStillDecoding();
