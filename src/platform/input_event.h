#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/key_code.h"

// One mouse report from the terminal, at a screen cell (rows and columns
// count from 1; they may lie outside the 25 x 80 screen when the terminal
// is larger).
struct MouseEvent {
    enum class Action : std::uint8_t { press, drag, release, wheelUp, wheelDown };
    enum class Button : std::uint8_t { left, middle, right, none };

    Action action = Action::press;
    Button button = Button::left;
    int row = 1;
    int column = 1;
    friend constexpr bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

// A text the terminal pasted as one piece (bracketed paste): its lines as
// sent, UTF-8, without their line ends (CR LF, CR or LF). Only what a page
// could take is kept: the first `keptLines` lines and the first
// `keptLineBytes` bytes of each.
struct PasteEvent {
    static constexpr std::size_t keptLines = 88;
    static constexpr std::size_t keptLineBytes = 1024;

    std::vector<std::string> lines;
    // Something other than blanks was left out to keep within those bounds.
    bool cut = false;
    friend bool operator==(const PasteEvent&, const PasteEvent&) = default;
};

// What the keyboard and the mouse deliver, in the order they arrived.
using InputEvent = std::variant<KeyCode, MouseEvent, PasteEvent>;
