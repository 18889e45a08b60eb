#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

// A test name made of a description: letters and digits as they are, each
// run of other characters one "_", none at either end.
std::string testName(std::string_view description);

// gtest's name generator for a table whose cases print themselves readably
// (a PrintTo beside their type, or a text): each case is named after what
// it prints, so the test log shows what the case is.
struct NamedAsPrinted {
    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return testName(testing::PrintToString(info.param));
    }
};
