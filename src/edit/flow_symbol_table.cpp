#include "edit/flow_symbol_table.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace {

// The box-drawing glyphs the symbol rows are written with, and the
// code-page-437 code each one stands for. Every other character in the rows
// is plain ASCII and keeps its code (the backslash is 92).
constexpr std::array<std::pair<std::string_view, std::uint8_t>, 14> legend{{
    {"│", 179}, {"┤", 180}, {"╗", 187}, {"╝", 188}, {"┐", 191}, {"└", 192}, {"┴", 193},
    {"┬", 194}, {"├", 195}, {"─", 196}, {"╚", 200}, {"╔", 201}, {"┘", 217}, {"┌", 218},
}};

}  // namespace

std::string codePage437(std::string_view drawn) {
    std::string codes;
    std::size_t i = 0;
    while (i < drawn.size()) {
        if (static_cast<unsigned char>(drawn[i]) < 0x80) {
            codes += drawn[i++];
            continue;
        }
        const auto glyph = std::find_if(legend.begin(), legend.end(),
                                        [&](const auto& entry) { return drawn.substr(i).starts_with(entry.first); });
        if (glyph == legend.end()) throw std::logic_error("drawn text uses a glyph outside the legend");
        codes += static_cast<char>(glyph->second);
        i += glyph->first.size();
    }
    return codes;
}

namespace {

KeyCode alt(int digit) {
    return KeyCode::extended(static_cast<std::uint8_t>(digit == 0 ? Scan::Alt0 : Scan::Alt1 + digit - 1));
}

FlowSymbol symbol(KeyCode key, std::string_view name, std::string_view label,
                  std::initializer_list<std::string_view> drawnRows,
                  LeftEdgeTest test = LeftEdgeTest::halfWidthPlusOne) {
    FlowSymbol s{key, name, label, test, {}, 0};
    for (std::string_view row : drawnRows) {
        s.rows.push_back(codePage437(row));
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
