/*
 * Turns a description into an underscore-joined test name.
 */
#include "support/test_names.h"

#include <cctype>

std::string testName(std::string_view description) {
    std::string name;
    bool gap = false;
    for (char c : description) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            // A gap counts only after a kept character, so " a--b " gives "a_b".
            gap = !name.empty();
            continue;
        }
        if (gap) name += '_';
        gap = false;
        name += c;
    }
    return name;
}
