/*
 * Builds the ten flow-chart symbols once and tells where each may be drawn. symbol() pairs an
 * index with its names from flowSymbolNames and an Alt key, turns each drawn row from UTF-8 into
 * code-page-437 codes, and keeps the widest row as the width. flowSymbols() builds the array on
 * its first call and returns that same array on every later call.
 */
#include "edit/flow_symbol_table.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "platform/cp437.h"

namespace {

// Symbol `index` (0 for Alt-1 to 9 for Alt-0) with its key and names.
FlowSymbol symbol(int index, std::initializer_list<std::string_view> drawnRows,
                  LeftEdgeTest test = LeftEdgeTest::halfWidthPlusOne) {
    const FlowSymbolName& names = flowSymbolNames[static_cast<std::size_t>(index)];
    // Scan::Alt1 + index serves all ten keys, so index 9 (Alt-0) gets the code nine past Alt-1.
    const KeyCode key = KeyCode::extended(static_cast<std::uint8_t>(Scan::Alt1 + index));
    FlowSymbol s{key, names.name, names.label, test, {}, 0};
    for (std::string_view row : drawnRows) {
        s.rows.push_back(cp437::fromUtf8(row));
        // The width is taken after conversion, so each box-drawing character counts as one column:
        // for the rhombus the widest row, "<       >", gives 9.
        s.width = std::max(s.width, static_cast<int>(s.rows.back().size()));
    }
    return s;
}

// Each row between R"( and )" exactly as it is drawn, blanks included; a row
// that ends early writes only its own characters.
std::array<FlowSymbol, 10> buildSymbols() {
    // Entries follow the order of flowSymbolNames, since symbol() looks up each entry's names by
    // the same index.
    return {{
        symbol(0, {
            R"(╔────────────╗)",
            R"(│            │)",
            R"(│    START   │)",
            R"(╚────────────╝)",
        }),
        symbol(1, {
            R"(    _____________)",
            R"(   /            /)",
            R"(  /  INPUT     / )",
            R"( /   OUTPUT   /  )",
            R"(/____________/   )",
        }),
        symbol(2, {
            R"(    │)",
            R"(   / \)",
            R"(  /   \ )",
            R"( / IF  \)",
            R"(<       >)",
            R"( \     /)",
            R"(  \   /)",
            R"(   \ /)",
            R"(    │ )",
        }, LeftEdgeTest::halfWidth),
        symbol(3, {
            R"( ┌───────┴───────┐)",
            R"( │               │)",
            R"( │    PROCESS    │)",
            R"( │               │)",
            R"( └───────┬───────┘)",
        }),
        symbol(4, {
            R"(    __________   )",
            R"(   /          \  )",
            R"(  /            \ )",
            R"( / PREPARATION  \)",
            R"( \              /)",
            R"(  \            / )",
            R"(   \__________/  )",
        }),
        symbol(5, {
            R"(    __________ )",
            R"(   /          │)",
            R"(  /           │)",
            R"( /  CONSOLE   │)",
            R"( \            │)",
            R"(  \           │)",
            R"(   \__________│)",
        }),
        symbol(6, {
            R"( ┌┬─────────────┬┐)",
            R"( ││   PERFORM   ││)",
            R"( ││             ││)",
            R"( ││             ││)",
            R"( ││             ││)",
            R"( └┴─────────────┴┘)",
        }),
        symbol(7, {
            R"(┌──┴──┐)",
            R"(│     │)",
            R"(│ 1-A │)",
            R"(└─────┘)",
        }),
        symbol(8, {
            R"(╔──────╗)",
            R"(├──────┤)",
            R"(│      │)",
            R"(│      │)",
            R"(│      │)",
            R"(│      │)",
            R"(│      │)",
            R"(│ DISK │)",
            R"(└──────┘)",
        }),
        symbol(9, {
            R"(┌───────────┐)",
            R"(│           │)",
            R"(│           │)",
            R"(│    REPORT │)",
            R"(│   ┌───────┘)",
            R"(│   │)",
            R"(└───┘)",
        }),
    }};
}

}  // namespace

// For example, the rhombus (width 9, halfWidth) needs 2p >= 9, so p >= 5, and leftColumn gives 5 -
// 4 = 1. START (width 14) needs 2p >= 16, so p >= 8, and its left column is also 1.
bool FlowSymbol::fitsAtColumn(int p) const {
    // p < W/2 + 1 and p < W/2 with the exact half, in whole numbers.
    return leftEdgeTest == LeftEdgeTest::halfWidth ? 2 * p >= width : 2 * p >= width + 2;
}

const std::array<FlowSymbol, 10>& flowSymbols() {
    // A function-local static is built once on first use; every call after that returns the same
    // array.
    static const std::array<FlowSymbol, 10> symbols = buildSymbols();
    return symbols;
}
