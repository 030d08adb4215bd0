// The two clocks the frame benchmark reads; <chrono> cannot be compiled with the game's
// Shift_JIS execution character set, so these go straight to clock_gettime.
#pragma once

// CPU time of the whole process, every thread included (a GL driver's or the mixer's too).
double ProcessCpuSeconds();
// A steady wall clock, comparable between processes on the same machine.
double MonotonicSeconds();
