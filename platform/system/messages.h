// How a message reaches the player: a line on stderr, and wherever else this system's
// players look for one.
#pragma once

#if defined(__GNUC__)
#define HOSHIMI_PRINTF_LIKE __attribute__((format(printf, 1, 2)))
#else
#define HOSHIMI_PRINTF_LIKE
#endif

// The game cannot start (no display, another copy running). printf-style, one line,
// "hoshimi: " put in front.
void ReportFatal(const char* format, ...) HOSHIMI_PRINTF_LIKE;
// The game runs on without something (a missing asset, a replaced font, no sound).
void ReportProblem(const char* format, ...) HOSHIMI_PRINTF_LIKE;
