/*
 * Sorts measurements and picks their median and 99th percentile by nearest rank.
 */
#include "bench/frame/figures.h"

#include <algorithm>
#include <cmath>

namespace {

double NearestRank(const std::vector<double>& sorted, double fraction) {
    const double rank = std::ceil(fraction * static_cast<double>(sorted.size()));
    // Ranks count from 1: of 21 values the median has rank 11, index 10. sorted must not be empty.
    const auto index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    return sorted[index];
}

}  // namespace

Figure Summarise(std::vector<double> values) {
    Figure figure;
    if (values.empty()) {
        return figure;
    }
    std::sort(values.begin(), values.end());
    figure.median = NearestRank(values, 0.5);
    figure.p99 = NearestRank(values, 0.99);
    figure.samples = static_cast<int>(values.size());
    return figure;
}
