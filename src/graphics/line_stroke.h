#pragma once
#include <array>
#include <cstdint>
#include <vector>

// How one arm of a box-drawing cell is drawn.
enum class LineStyle : std::uint8_t { none, single, doubled };

// The directions of the arms, in the order Arms keeps them.
enum class Direction : std::uint8_t { up, down, left, right };

// The arms of one cell towards up, down, left and right.
struct Arms {
    std::array<LineStyle, 4> style{};

    LineStyle& operator[](Direction d) { return style[static_cast<std::size_t>(d)]; }
    LineStyle operator[](Direction d) const { return style[static_cast<std::size_t>(d)]; }
    friend bool operator==(const Arms&, const Arms&) = default;
};

// A cell the line being drawn has passed: the character it left there and
// the arms the cell really has. A line's loose end has one arm, which the
// page can only show as a whole line through the cell; remembering it lets
// the line turn there with a corner rather than a tee.
struct StrokeCell {
    int line = 0;
    int column = 0;
    std::uint8_t code = 0;
    Arms arms;
};

// The cells of the line being drawn, from its first drawing arrow or mouse
// report up to the next other key.
struct LineStroke {
    std::vector<StrokeCell> cells;
};
