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

// What the key chart and help page 3 call a symbol: its name, which is also
// the key table's name of its key, and the label beside it on page 3.
struct FlowSymbolName {
    const char* name;
    std::string_view label;
};

// The names of the ten symbols: index 0 is Alt-1, index 9 is Alt-0.
inline constexpr std::array<FlowSymbolName, 10> flowSymbolNames{{
    {"START", "Start / End / Stop"},
    {"I/O", "Input / Output"},
    {"RHOMBUS", "Decision Box"},
    {"BOX", "Process Symbol"},
    {"TRAPEZE", "Preparation Symbol"},
    {"CONSOLE", "Screen I/O"},
    {"PERFORM", "Subroutine Symbol"},
    {"SML BOX", "Connector Symbol"},
    {"DISC", "Disc Input / Output"},
    {"REPORT", "Document Input  / Output"},
}};

// The Alt digit of symbol `index`: 1 to 9, then 0.
constexpr char flowSymbolDigit(int index) { return static_cast<char>('0' + (index + 1) % 10); }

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
