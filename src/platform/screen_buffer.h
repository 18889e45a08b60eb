#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/colours.h"

// One character cell of the screen: a code-page-437 code and its colours.
// `foreground` is 0-15, plus 16 when the cell blinks; `background` is 0-7,
// or 8-15 for the bright backgrounds a terminal may lack (the renderer
// decides how those show).
struct Cell {
    std::uint8_t code = ' ';
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The whole truth of the 25 x 80 screen: cells, cursor and colours, and the
// rules of writing text. Rows and columns count from 1.
class ScreenBuffer {
public:
    static constexpr int rows = 25;
    static constexpr int columns = 80;

    ScreenBuffer();

    void clearScreen();
    // Moves the cursor; a value of 0 keeps that part as it is.
    void locate(int row, int column);
    void showCursor(bool visible) { cursorVisible_ = visible; }
    void setColor(int foreground, int background);
    void setColor(Colours colours) { setColor(colours.foreground, colours.background); }
    // Writes text at the cursor with the control-code rules: 28-31 move the
    // cursor right/left/up/down, 7 beeps, and a write into row 24 column 80 or
    // on row 25 never scrolls and leaves the cursor on that row.
    void printText(std::string_view text, bool newline = false);
    // Writes text at the cursor as glyphs only (every code shows its picture),
    // advancing like printText; used to draw page lines.
    void printGlyphs(std::string_view text);
    void beep() { ++beeps_; }

    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }
    bool cursorVisible() const { return cursorVisible_; }
    int foreground() const { return foreground_; }
    int background() const { return background_; }
    const Cell& cell(int row, int column) const { return cells_[row - 1][column - 1]; }
    // The row's codes from `fromColumn` to `toColumn`, as a string.
    std::string text(int row, int fromColumn = 1, int toColumn = columns) const;
    // How many beeps have sounded since the buffer was made.
    unsigned beeps() const { return beeps_; }

private:
    void putCell(std::uint8_t code);
    void advance();
    void newLine();

    std::array<std::array<Cell, columns>, rows> cells_;
    int row_ = 1;
    int column_ = 1;
    bool cursorVisible_ = true;
    std::uint8_t foreground_ = 7;
    std::uint8_t background_ = 0;
    unsigned beeps_ = 0;
};
