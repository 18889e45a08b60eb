/*
 * Tests reading chart values: numericValue reads the number at the start of a text, wholeValue
 * rounds it into the parameter range or gives no value, and valuePicture writes a stored value in
 * eight or more columns with two decimals. One table of texts gets a test name for each text built
 * from its spelled-out signs.
 */
#include <gtest/gtest.h>

#include "chart/chart_value.h"
#include "support/test_names.h"

namespace {

struct Reading {
    const char* text;
    double value;
    friend void PrintTo(const Reading& r, std::ostream* os) { *os << '"' << r.text << '"'; }
};

// A text as a test name, its signs spelled out ("-.25" is minus_point_25) so
// that texts differing only in them keep names of their own.
std::string spelledName(std::string_view text) {
    // gtest needs a non-empty test name, so the empty text gets a word of its own.
    if (text.empty()) return "empty";
    std::string spelled;
    for (char c : text) {
        switch (c) {
        case ' ': spelled += " blank "; break;
        case '.': spelled += " point "; break;
        case '-': spelled += " minus "; break;
        case '+': spelled += " plus "; break;
        case ',': spelled += " comma "; break;
        default: spelled += c;
        }
    }
    return testName(spelled);
}

class NumericValue : public ::testing::TestWithParam<Reading> {};

TEST_P(NumericValue, ReadsTheNumberAtTheStartOfTheText) {
    // EXPECT_DOUBLE_EQ allows the last-bit error of values like 0.4 that a double cannot hold
    // exactly.
    EXPECT_DOUBLE_EQ(numericValue(GetParam().text), GetParam().value);
}

// Leading blanks are skipped, and a sign counts only when a digit or a point follows at once, so
// "- 5" reads 0. An exponent counts only with digits after it, so "3e+" reads 3. Reading stops at
// a comma, a blank or an x, which gives "1,5" as 1 and "0x10" as 0. "inf" and "nan" read as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumericValue,
    ::testing::Values(Reading{"50", 50}, Reading{"   7", 7}, Reading{"-12", -12}, Reading{"+3", 3},
                      Reading{"12abc", 12}, Reading{"abc", 0}, Reading{"", 0}, Reading{"2.75", 2.75},
                      Reading{".5", 0.5}, Reading{"-.25", -0.25}, Reading{"7.", 7}, Reading{".", 0},
                      Reading{"-", 0}, Reading{"1.5e2", 150}, Reading{"4E-1", 0.4}, Reading{"3e+1x", 30},
                      Reading{"3e", 3}, Reading{"3e+", 3}, Reading{"12 34", 12}, Reading{"1,5", 1},
                      Reading{"inf", 0}, Reading{"nan", 0}, Reading{"0x10", 0}, Reading{"- 5", 0}),
    [](const ::testing::TestParamInfo<Reading>& info) { return spelledName(info.param.text); });

// 1e999 is beyond any double, and wholeValue gives no value for it.
TEST(NumericValue, AHugeExponentIsNoFiniteNumber) { EXPECT_FALSE(wholeValue(numericValue("1e999")).has_value()); }

TEST(WholeValue, RoundsToTheNearestWithHalvesAwayFromZero) {
    EXPECT_EQ(wholeValue(12.5), 13);
    EXPECT_EQ(wholeValue(-12.5), -13);
    EXPECT_EQ(wholeValue(12.49), 12);
    EXPECT_EQ(wholeValue(0.3), 0);
    // -0.5 goes to -1, not 0, because halves round away from zero.
    EXPECT_EQ(wholeValue(-0.5), -1);
}

TEST(WholeValue, OnlyNumbersOfAParameterFit) {
    // The range is checked after rounding: 32767.4 becomes 32767 and fits, but 32767.5 becomes
    // 32768 and does not.
    EXPECT_EQ(wholeValue(32767.4), 32767);
    EXPECT_EQ(wholeValue(-32768.4), -32768);
    EXPECT_FALSE(wholeValue(32767.5).has_value());
    EXPECT_FALSE(wholeValue(-32768.5).has_value());
    EXPECT_FALSE(wholeValue(40000).has_value());
    EXPECT_FALSE(wholeValue(1e9).has_value());
}

TEST(ValuePicture, RightAlignsInEightColumnsWithTwoDecimals) {
    EXPECT_EQ(valuePicture(50), "   50.00");
    EXPECT_EQ(valuePicture(32767), "32767.00");
    EXPECT_EQ(valuePicture(-9999), "-9999.00");
    // -32768 needs nine positions and gets them all, one past the eight.
    EXPECT_EQ(valuePicture(-32768), "-32768.00");
}

}  // namespace
