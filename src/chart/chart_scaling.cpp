#include "chart/chart_scaling.h"

#include <algorithm>

ChartScale scaleChart(const ChartParameters& parameters) {
    const int count = parameters.parameterCount;
    int maximum = 0;
    for (int i = 0; i < count; ++i) maximum = std::max<int>(maximum, parameters.parameterValues[i]);

    ChartScale scale{parameters.xLength / count - 1, {}};
    for (int i = 1; i <= count; ++i) {
        const int value = parameters.parameterValues[i - 1];
        // A positive value means maximum is positive too; the product needs
        // at most 20 bits.
        const int height = value > 0 ? value * parameters.yLength / maximum : 0;
        scale.bars.push_back(Bar{scale.spacing * i, height});
    }
    return scale;
}
