// The benchmark's child mode: one scene shown paced in a real window, its CPU per second
// printed for the parent to read.
#pragma once

// scene is "title" or "night". Prints "renderer", "pacing", one "second" line per second,
// an "intervals" line (median and p99 frame interval in ms, frames dropped, intervals) and a
// closing "mean" line, each with its values; 0, or 1 when the platform cannot start.
int RunPacedScene(const char* scene, int seconds);
