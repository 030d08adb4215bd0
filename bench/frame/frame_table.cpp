/*
 * Prints the benchmark's results to standard output as columns of text. The header and the figure
 * rows share one format string, so they line up whatever their unit; the row functions only turn
 * numbers into short strings first. Notes bypass the columns.
 */
#include "bench/frame/frame_table.h"

#include <cstdio>

namespace {

void PrintRow(const std::string& name, const char* median, const char* p99, const char* ratio,
              const std::string& goal, const char* verdict) {
    // The widths are minimums: a name longer than 46 bytes is printed whole and pushes its row to
    // the right.
    std::printf("%-46s %10s %10s %13s  %-11s %s\n", name.c_str(), median, p99, ratio, goal.c_str(),
                verdict);
}

const char* Verdict(bool met) {
    return met ? "ok" : "OVER";
}

}  // namespace

void PrintTableHeader() {
    PrintRow("figure", "median", "p99", "x floor", "goal", "");
}

void PrintMillisecondRow(const std::string& name, const Figure& figure, double floorMedian,
                         const std::string& goal, bool met) {
    // Without samples there is no median to show, so dashes stand in and met is ignored.
    if (figure.samples == 0) {
        PrintRow(name, "-", "-", "", goal, "not measured");
        return;
    }
    char median[32];
    char p99[32];
    char ratio[32] = "";
    std::snprintf(median, sizeof median, "%.2f ms", figure.median);
    std::snprintf(p99, sizeof p99, "%.2f ms", figure.p99);
    // A floor of zero or less leaves the ratio empty instead of dividing by it. A median of 6, a
    // p99 of 9 and a floor of 3 give "2.00 / 3.00".
    if (floorMedian > 0.0) {
        std::snprintf(ratio, sizeof ratio, "%.2f / %.2f", figure.median / floorMedian,
                      figure.p99 / floorMedian);
    }
    // A row without a goal gets no verdict, whatever met says.
    PrintRow(name, median, p99, ratio, goal, goal.empty() ? "" : Verdict(met));
}

void PrintPercentRow(const std::string& name, const Figure& figure, const std::string& goal,
                     bool met) {
    if (figure.samples == 0) {
        PrintRow(name, "-", "-", "", goal, "not measured");
        return;
    }
    char median[32];
    char p99[32];
    std::snprintf(median, sizeof median, "%.1f %%", figure.median);
    std::snprintf(p99, sizeof p99, "%.1f %%", figure.p99);
    PrintRow(name, median, p99, "", goal, goal.empty() ? "" : Verdict(met));
}

void PrintTableNote(const std::string& note) {
    std::printf("  %s\n", note.c_str());
}
