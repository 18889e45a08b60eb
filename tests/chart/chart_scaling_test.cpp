#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "chart/chart_scaling.h"
#include "support/test_names.h"

namespace {

// The lengths, the count and the values are narrowed to int16_t, and the count is always the size
// of the list.
ChartParameters parameters(int xLength, int yLength, std::initializer_list<int> values) {
    ChartParameters p;
    p.originColumn = 10;
    p.originLine = 20;
    p.xLength = static_cast<std::int16_t>(xLength);
    p.yLength = static_cast<std::int16_t>(yLength);
    p.parameterCount = static_cast<std::int16_t>(values.size());
    std::size_t i = 0;
    // Values fill parameterValues from slot 0 up; the slots after them keep whatever
    // ChartParameters starts with.
    for (int v : values) p.parameterValues[i++] = static_cast<std::int16_t>(v);
    return p;
}

struct ScaleCase {
    const char* what;
    ChartParameters parameters;
    int spacing;
    std::vector<int> offsets;
    std::vector<int> heights;
    // Prints only the description, which NamedAsPrinted turns into the test name.
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.what; }
};

class ScaleChart : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleChart, GivesTheSpacingAndEachBarsOffsetAndHeight) {
    const ScaleCase& c = GetParam();
    const ChartScale scale = scaleChart(c.parameters);
    EXPECT_EQ(scale.spacing, c.spacing);
    std::vector<int> offsets;
    std::vector<int> heights;
    for (const Bar& bar : scale.bars) {
        offsets.push_back(bar.offset);
        heights.push_back(bar.height);
    }
    EXPECT_EQ(offsets, c.offsets);
    EXPECT_EQ(heights, c.heights);
}

// In these cases each offset is the spacing times the bar's number. Each height is value times
// yLength over the largest value, rounded down, and any negative value gets 0. Worked: 25 of 100
// on 10 rows is 2.5, giving 2; 199 of 1000 on 5 is 0.995, giving 0. 32767 times 23 is 753641,
// which needs 20 bits, and 32766 gives 22.999, so 22. With twenty bars, 7 of 20 on 23 is 8.05,
// giving 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleChart,
    ::testing::Values(
        ScaleCase{"worked example, 25 of 100 on 10 rows rounds down", parameters(30, 10, {50, 100, 25}), 9, {9, 18, 27}, {5, 10, 2}},
        ScaleCase{"narrowest axis for two bars", parameters(5, 5, {1, 2}), 1, {1, 2}, {2, 5}},
        ScaleCase{"equal largest values both fill the axis", parameters(40, 7, {9, 3, 9}), 12, {12, 24, 36}, {7, 2, 7}},
        ScaleCase{"a small value rounds down to no block", parameters(20, 5, {1000, 199}), 9, {9, 18}, {5, 0}},
        ScaleCase{"largest values and axis need 20 bits", parameters(40, 23, {32767, 32766, -32768}), 12, {12, 24, 36}, {23, 22, 0}},
        ScaleCase{"negative values stand at height 0", parameters(12, 6, {-5, 10}), 5, {5, 10}, {0, 6}},
        ScaleCase{"all values negative: no division, all at 0", parameters(12, 6, {-5, -1, -32768}), 3, {3, 6, 9}, {0, 0, 0}},
        ScaleCase{"twenty bars on the widest axis", parameters(77, 23, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}),
                  2, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40},
                  {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 23}}),
    NamedAsPrinted());

}  // namespace
