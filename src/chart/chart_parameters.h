#pragma once
#include <array>
#include <cstdint>

// The parameters of the last bar chart, kept for the whole run.
struct ChartParameters {
    std::int16_t originColumn = 0;
    std::int16_t originLine = 0;
    std::int16_t xLength = 0;
    std::int16_t yLength = 0;
    std::int16_t parameterCount = 0;  // 0: no chart drawn yet
    std::array<std::int16_t, 20> parameterValues{};
};
