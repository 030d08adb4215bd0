// Median and 99th percentile of a set of measurements.
#pragma once

#include <vector>

struct Figure {
    double median = 0.0;
    double p99 = 0.0;
    int samples = 0;
};

// Nearest-rank percentiles; an empty set gives samples 0.
Figure Summarise(std::vector<double> values);
