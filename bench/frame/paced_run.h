// The benchmark's child mode: one scene shown paced in a real window, its CPU per second
// printed for the parent to read.
#pragma once

// scene is "title" or "night". Prints "renderer", "pacing", one "second" line per second
// and a closing "mean" line, each with its value; 0, or 1 when the platform cannot start.
int RunPacedScene(const char* scene, int seconds);
