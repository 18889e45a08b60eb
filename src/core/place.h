#pragma once

// A cell of the page: line 1-88, column 1-80. The cursor is one.
struct PagePlace {
    int line = 1;
    int column = 1;
    friend bool operator==(const PagePlace&, const PagePlace&) = default;
};
