#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number a typed chart value spells: leading blanks are skipped, then an
// optional sign, digits, an optional point with decimals and an optional
// exponent are read, up to the first character that does not fit. Text that
// does not begin with a number is 0 ("12abc" is 12, "abc" is 0).
double numericValue(std::string_view text);

// The whole number a value is stored as: the nearest one, exact halves away
// from zero (12.5 is 13, -12.5 is -13). Nothing when it does not fit in a
// chart parameter (-32768 to 32767).
std::optional<std::int16_t> wholeValue(double value);

// A value in the form's eight-column picture "#####.##", right-aligned with
// two decimals. -10000 and below need nine columns, one more than the picture.
std::string valuePicture(int value);
