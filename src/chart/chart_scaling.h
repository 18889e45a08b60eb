#pragma once
#include <vector>

#include "chart/chart_parameters.h"

// One bar: how many columns right of the Y axis it stands and how many rows
// of blocks it has.
struct Bar {
    int offset;
    int height;
};

// The scaled chart: the columns between neighbouring bars and the bars in
// parameter order.
struct ChartScale {
    int spacing;
    std::vector<Bar> bars;
};

// Scales the values of `parameters` to its Y axis. The largest value gets the
// whole axis; a value that is not positive gets height 0 (no block), also
// when no value is positive. The count must be 1 to 20 and at most half of
// the X length.
ChartScale scaleChart(const ChartParameters& parameters);
