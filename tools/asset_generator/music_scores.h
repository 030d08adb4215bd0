// The four pieces of music, as scores.
#pragma once

#include "tools/asset_generator/score.h"

// Calm, F major: the title screen.
Song TitleTheme();
// Gentle, D major, about 53 s: the night itself.
Song NightTheme();
// Warm, C major: the good ending.
Song GoodEndingTheme();
// Melancholy, A minor: the bad ending.
Song BadEndingTheme();
