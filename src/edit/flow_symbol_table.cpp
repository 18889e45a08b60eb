#include "edit/flow_symbol_table.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "platform/cp437.h"

namespace {

KeyCode alt(int digit) {
    return KeyCode::extended(static_cast<std::uint8_t>(digit == 0 ? Scan::Alt0 : Scan::Alt1 + digit - 1));
}

FlowSymbol symbol(KeyCode key, std::string_view name, std::string_view label,
                  std::initializer_list<std::string_view> drawnRows,
                  LeftEdgeTest test = LeftEdgeTest::halfWidthPlusOne) {
    FlowSymbol s{key, name, label, test, {}, 0};
    for (std::string_view row : drawnRows) {
        s.rows.push_back(cp437::fromUtf8(row));
        s.width = std::max(s.width, static_cast<int>(s.rows.back().size()));
    }
    return s;
}

// Each row between R"( and )" exactly as it is drawn, blanks included; a row
// that ends early writes only its own characters.
std::array<FlowSymbol, 10> buildSymbols() {
    return {{
        symbol(alt(1), "START", "Start / End / Stop", {
            R"(╔────────────╗)",
            R"(│            │)",
            R"(│    START   │)",
            R"(╚────────────╝)",
        }),
        symbol(alt(2), "I/O", "Input / Output", {
            R"(    _____________)",
            R"(   /            /)",
            R"(  /  INPUT     / )",
            R"( /   OUTPUT   /  )",
            R"(/____________/   )",
        }),
        symbol(alt(3), "RHOMBUS", "Decision Box", {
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
        symbol(alt(4), "BOX", "Process Symbol", {
            R"( ┌───────┴───────┐)",
            R"( │               │)",
            R"( │    PROCESS    │)",
            R"( │               │)",
            R"( └───────┬───────┘)",
        }),
        symbol(alt(5), "TRAPEZE", "Preparation Symbol", {
            R"(    __________   )",
            R"(   /          \  )",
            R"(  /            \ )",
            R"( / PREPARATION  \)",
            R"( \              /)",
            R"(  \            / )",
            R"(   \__________/  )",
        }),
        symbol(alt(6), "CONSOLE", "Screen I/O", {
            R"(    __________ )",
            R"(   /          │)",
            R"(  /           │)",
            R"( /  CONSOLE   │)",
            R"( \            │)",
            R"(  \           │)",
            R"(   \__________│)",
        }),
        symbol(alt(7), "PERFORM", "Subroutine Symbol", {
            R"( ┌┬─────────────┬┐)",
            R"( ││   PERFORM   ││)",
            R"( ││             ││)",
            R"( ││             ││)",
            R"( ││             ││)",
            R"( └┴─────────────┴┘)",
        }),
        symbol(alt(8), "SML BOX", "Connector Symbol", {
            R"(┌──┴──┐)",
            R"(│     │)",
            R"(│ 1-A │)",
            R"(└─────┘)",
        }),
        symbol(alt(9), "DISC", "Disc Input / Output", {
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
        symbol(alt(0), "REPORT", "Document Input  / Output", {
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

bool FlowSymbol::fitsAtColumn(int p) const {
    // p < W/2 + 1 and p < W/2 with the exact half, in whole numbers.
    return leftEdgeTest == LeftEdgeTest::halfWidth ? 2 * p >= width : 2 * p >= width + 2;
}

const std::array<FlowSymbol, 10>& flowSymbols() {
    static const std::array<FlowSymbol, 10> symbols = buildSymbols();
    return symbols;
}
