#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_code.h"

// How close to the left screen edge the cursor may be for a symbol: most
// symbols need a cursor column of at least W/2 + 1 (the exact half), the
// rhombus only W/2, so it alone can start in column 1 with an odd width.
enum class LeftEdgeTest { halfWidthPlusOne, halfWidth };

// One ready-made flow-chart symbol: the key that draws it, its names and its
// rows of code-page-437 characters, row 1 first.
struct FlowSymbol {
    KeyCode key;
    std::string_view name;   // the key chart's name, e.g. "RHOMBUS"
    std::string_view label;  // its text on help page 3
    LeftEdgeTest leftEdgeTest;
    std::vector<std::string> rows;
    int width;  // W: the length of the widest row

    int height() const { return static_cast<int>(rows.size()); }
    // Whether the left-edge test lets the symbol be drawn at cursor column p.
    bool fitsAtColumn(int p) const;
    // The symbol's left column when drawn at cursor column p.
    int leftColumn(int p) const { return p - width / 2; }
};

// The ten symbols: index 0 is Alt-1 (START), index 9 is Alt-0 (REPORT).
const std::array<FlowSymbol, 10>& flowSymbols();
