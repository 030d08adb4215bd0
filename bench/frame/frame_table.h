// The one table the frame benchmark prints.
#pragma once

#include <string>

#include "bench/frame/figures.h"

void PrintTableHeader();
// A row in milliseconds; a positive floor adds the ratio of median and p99 to it.
void PrintMillisecondRow(const std::string& name, const Figure& figure, double floorMedian,
                         const std::string& goal, bool met);
// A row in percent of one core.
void PrintPercentRow(const std::string& name, const Figure& figure, const std::string& goal,
                     bool met);
void PrintTableNote(const std::string& note);
