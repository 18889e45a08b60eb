#pragma once
#include <cstdint>
#include <variant>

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

// What the keyboard and the mouse deliver, in the order they arrived.
using InputEvent = std::variant<KeyCode, MouseEvent>;
