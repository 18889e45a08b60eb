#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/document.h"

// What the screen shows over the view and the ruler after a key, beyond
// what the page, the cursor and the modes give. Each stays until the key
// that ends it; the frame drawn after every key shows what is left.
struct ViewCovers {
    // A character typed, marked or unmarked (B MARK, B MODE) in row 24,
    // column 80, a cell the view leaves blank. It shows there while the view stays at `topLine` and the line
    // on row 24 changes only by typing (`line` is that line as last seen).
    struct LastCellEcho {
        std::uint8_t code;
        int topLine;
        Line line;
    };
    std::optional<LastCellEcho> lastCellEcho;

    // A refusal written on the status row (B MARK), a character per column
    // 1-79. A column the cursor's marker has stood on shows the ruler again;
    // the whole message goes when the ruler is shown anew.
    std::array<std::optional<std::uint8_t>, 79> statusMessage{};

    // A notice on the status row (what Ctrl-Ins copied), as codes; it shows
    // whole until the next key. Empty when there is none.
    std::string statusNotice;
};
