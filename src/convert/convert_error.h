#pragma once
#include <stdexcept>

// A conversion that cannot be done: bad input, or output that cannot be
// made. The text is one line that says what and where.
struct ConvertError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
