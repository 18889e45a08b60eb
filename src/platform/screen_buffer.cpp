/*
 * Holds the 25 x 80 grid of cells with one cursor and current colours that all writers share.
 * printText and printGlyphs stamp each code in the current colours through putCell, then step with
 * advance, so the screen never scrolls.
 */
#include "platform/screen_buffer.h"

#include <string>

#include "platform/key_code.h"

// Member initialisers have already set colours 7 on 0, so the first clear is white on black.
ScreenBuffer::ScreenBuffer() { clearScreen(); }

void ScreenBuffer::clearScreen() {
    // Blanks use the current colours, so a clear after setColor(7, 1) leaves every cell with
    // background 1.
    for (auto& line : cells_)
        line.fill(Cell{' ', foreground_, background_});
    row_ = 1;
    column_ = 1;
}

void ScreenBuffer::locate(int row, int column) {
    // Out-of-range values, 0 included, leave that coordinate as it is, so locate(0, 5) moves only
    // the column.
    if (row >= 1 && row <= rows) row_ = row;
    if (column >= 1 && column <= columns) column_ = column;
}

void ScreenBuffer::setColor(int foreground, int background) {
    // These mask rather than clamp: 23 stays 23 (colour 7 plus blink bit 16), and a background of
    // 17 becomes 1.
    foreground_ = static_cast<std::uint8_t>(foreground & 31);
    background_ = static_cast<std::uint8_t>(background & 15);
}

void ScreenBuffer::putCell(std::uint8_t code) {
    cells_[row_ - 1][column_ - 1] = Cell{code, foreground_, background_};
}

// After a write: one column right, from column 80 to column 1 of the next
// row, except on rows 24 and 25, where the screen never scrolls and the
// cursor stays in the last cell.
void ScreenBuffer::advance() {
    if (column_ < columns) {
        ++column_;
    } else if (row_ < rows - 1) {
        ++row_;
        column_ = 1;
    }
}

void ScreenBuffer::newLine() {
    column_ = 1;
    if (row_ < rows - 1) ++row_;
}

void ScreenBuffer::printText(std::string_view text, bool newline) {
    for (char ch : text) {
        const auto code = static_cast<std::uint8_t>(ch);
        switch (code) {
        case Code::Bell:
            beep();
            break;
        case Code::CursorRight:
            if (column_ < columns) {
                ++column_;
            } else if (row_ < rows - 1) {
                ++row_;
                column_ = 1;
            }
            break;
        case Code::CursorLeft:
            if (column_ > 1) {
                --column_;
            } else if (row_ > 1 && row_ < rows) {
                --row_;
                column_ = columns;
            }
            break;
        case Code::CursorUp:
            if (row_ > 1) --row_;  // from row 25 too, as from any other row
            break;
        case Code::CursorDown:
            if (row_ < rows - 1) ++row_;
            break;
        default:
            putCell(code);
            advance();
        }
    }
    if (newline) newLine();
}

void ScreenBuffer::printGlyphs(std::string_view text) {
    for (char ch : text) {
        putCell(static_cast<std::uint8_t>(ch));
        advance();
    }
}

std::string ScreenBuffer::text(int row, int fromColumn, int toColumn) const {
    std::string out;
    // Each cell's code becomes one char, so after "AB" at the home position text(1, 1, 3) gives
    // "AB ".
    for (int c = fromColumn; c <= toColumn; ++c) out += static_cast<char>(cell(row, c).code);
    return out;
}
