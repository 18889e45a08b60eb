/*
 * Keeps a grid of cells, a cursor and a pen, and updates them from the renderer's bytes. feed
 * splits those bytes into escape sequences, control bytes and UTF-8 characters. put writes
 * characters with the current pen. CSI commands go through sequence, and the margins they set
 * limit the scrolling done by line feed and reverse index. Tests read the result through cell, the
 * cursor accessors and bells, while input the model does not know adds a gtest failure and the run
 * goes on.
 */
#pragma once
// A small model of an xterm-like terminal: it takes the renderer's output
// and keeps the cells, colours and cursor a real terminal would show. Any
// sequence it does not know fails the test, so the renderer sends nothing
// it has not been checked for.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// The same struct is the pen: put copies it whole into a cell, then sets the character.
struct ModelCell {
    char32_t character = U' ';
    int foreground = -1;  // ANSI 0-7, +8 for 90-97; -1 the terminal's default
    int background = -1;  // ANSI 0-7, +8 for 100-107; -1 the default
    bool bold = false;
    bool blink = false;
};

class TerminalModel {
public:
    TerminalModel(int rows, int columns)
        : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns)), bottom_(rows) {}

    const ModelCell& cell(int row, int column) const {
        // Rows and columns count from 1 and must be in range; row 2, column 3 of an 80-column
        // model is index 1*80+2 = 82.
        return cells_[static_cast<std::size_t>((row - 1) * columns_ + column - 1)];
    }
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }
    bool cursorVisible() const { return cursorVisible_; }
    int bells() const { return bells_; }

    void feed(std::string_view bytes) {
        std::size_t i = 0;
        while (i < bytes.size()) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (b == 0x1b) {
                i = escape(bytes, i);
            } else if (b < 0x20) {
                control(b);
                ++i;
            } else {
                char32_t c = b;
                std::size_t length = 1;
                // The lead byte's mask leaves its payload bits, and each continuation byte adds
                // six more: C3 A9 gives 0x03, then (0x03<<6)|0x29 = 0xE9. A sequence cut off at
                // the end decodes what is there, and i passes the end, so the loop stops.
                if (b >= 0xF0) { c = b & 0x07; length = 4; }
                else if (b >= 0xE0) { c = b & 0x0F; length = 3; }
                else if (b >= 0xC0) { c = b & 0x1F; length = 2; }
                for (std::size_t k = 1; k < length && i + k < bytes.size(); ++k)
                    c = (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
                put(c);
                i += length;
            }
        }
    }

private:
    ModelCell& at(int row, int column) { return cells_[static_cast<std::size_t>((row - 1) * columns_ + column - 1)]; }

    ModelCell blank() const {
        ModelCell c = pen_;
        c.character = U' ';
        return c;
    }

    void put(char32_t c) {
        // A character in the last column leaves the cursor there. Only the next character moves it
        // to column 1 of the next row, and on the last row it overwrites that row without
        // scrolling.
        if (pendingWrap_) {
            pendingWrap_ = false;
            column_ = 1;
            if (row_ < rows_) ++row_;
        }
        ModelCell& cell = at(row_, column_);
        cell = pen_;
        cell.character = c;
        if (column_ == columns_)
            pendingWrap_ = true;
        else
            ++column_;
    }

    void control(unsigned char b) {
        switch (b) {
        case '\a': ++bells_; break;
        case '\b':
            if (column_ > 1) --column_;
            pendingWrap_ = false;
            break;
        case '\r': column_ = 1; pendingWrap_ = false; break;
        case '\n':
            // A line feed on the bottom margin scrolls the region up.
            if (row_ == bottom_)
                scrollUp();
            else if (row_ < rows_)
                ++row_;
            break;
        default: ADD_FAILURE() << "control byte " << int(b);
        }
    }

    std::size_t escape(std::string_view bytes, std::size_t i) {
        // A lone ESC at the end fails and consumes the rest, so feed stops.
        if (i + 1 >= bytes.size()) {
            ADD_FAILURE() << "ESC at the end";
            return bytes.size();
        }
        const char kind = bytes[i + 1];
        if (kind == '7') {
            // ESC 7 and ESC 8 save and restore the cursor position and pen together.
            saved_ = {row_, column_, pen_};
            return i + 2;
        }
        if (kind == '8') {
            row_ = saved_.row;
            column_ = saved_.column;
            pen_ = saved_.pen;
            pendingWrap_ = false;
            return i + 2;
        }
        if (kind == 'M') {
            // Reverse index: on the top margin it scrolls the region down.
            if (row_ == top_)
                scrollDown();
            else if (row_ > 1)
                --row_;
            return i + 2;
        }
        if (kind != '[') {
            ADD_FAILURE() << "ESC " << kind;
            return i + 2;
        }
        std::size_t j = i + 2;
        std::string body;
        // Parameter and intermediate bytes (0x20 to 0x3F) make the body, and the first byte
        // outside them is the final: "\x1b[?25l" gives body "?25" and final 'l'.
        while (j < bytes.size() && static_cast<unsigned char>(bytes[j]) >= 0x20 && static_cast<unsigned char>(bytes[j]) <= 0x3f)
            body += bytes[j++];
        if (j >= bytes.size()) {
            ADD_FAILURE() << "unfinished CSI";
            return bytes.size();
        }
        sequence(body, bytes[j]);
        return j + 1;
    }

    static std::vector<int> numbers(const std::string& body) {
        // A missing parameter reads as 0 and other characters are skipped: "5;" gives {5, 0},
        // "?25" gives {25}.
        std::vector<int> out{0};
        for (char ch : body) {
            if (ch == ';') out.push_back(0);
            else if (ch >= '0' && ch <= '9') out.back() = out.back() * 10 + (ch - '0');
        }
        return out;
    }

    void sequence(const std::string& body, char final) {
        if (body == "?25") {
            if (final == 'h' || final == 'l') {
                cursorVisible_ = final == 'h';
                return;
            }
        }
        const std::vector<int> n = numbers(body);
        // A count of 0 or none means 1, so "\x1b[A" moves up one row.
        const int count = n[0] == 0 ? 1 : n[0];
        switch (final) {
        case 'H':
            // Both coordinates are clamped to the screen, and 0 or a missing value means 1.
            row_ = std::min(count, rows_);
            column_ = std::min(n.size() > 1 && n[1] > 0 ? n[1] : 1, columns_);
            break;
        case 'A': row_ = std::max(1, row_ - count); break;
        case 'B': row_ = std::min(rows_, row_ + count); break;
        case 'C': column_ = std::min(columns_, column_ + count); break;
        case 'D': column_ = std::max(1, column_ - count); break;
        case 'X':
            // Erases with the pen's colours, stops at the right edge and leaves the cursor where
            // it is.
            for (int k = 0; k < count && column_ + k <= columns_; ++k) at(row_, column_ + k) = blank();
            break;
        case 'J':
            EXPECT_EQ(n[0], 2) << "only whole-screen erase is expected";
            for (auto& c : cells_) c = blank();
            break;
        case 'm':
            // An empty body parses as {0}, so "\x1b[m" resets the pen.
            for (int p : n) attribute(p);
            break;
        case 'r':
            // Scroll margins; none given means the whole screen. The cursor goes home.
            top_ = n[0] > 0 ? n[0] : 1;
            bottom_ = n.size() > 1 && n[1] > 0 ? n[1] : rows_;
            EXPECT_LT(top_, bottom_) << "scroll margins";
            row_ = 1;
            column_ = 1;
            break;
        default: ADD_FAILURE() << "CSI " << body << final;
        }
        // Every CSI that reaches here, unknown ones included, cancels a pending wrap; the "?25"
        // cursor switch returns earlier and keeps it.
        pendingWrap_ = false;
    }

    // The lines between the margins move one up (or down); the line that
    // comes in is blank in the current colours, as xterm's erase does.
    void scrollUp() {
        // Copying from the top down reads each row before it is overwritten.
        for (int r = top_; r < bottom_; ++r)
            for (int c = 1; c <= columns_; ++c) at(r, c) = at(r + 1, c);
        for (int c = 1; c <= columns_; ++c) at(bottom_, c) = blank();
    }
    void scrollDown() {
        // Copying from the bottom up, for the same reason.
        for (int r = bottom_; r > top_; --r)
            for (int c = 1; c <= columns_; ++c) at(r, c) = at(r - 1, c);
        for (int c = 1; c <= columns_; ++c) at(top_, c) = blank();
    }

    void attribute(int p) {
        if (p == 0) pen_ = ModelCell{};
        else if (p == 1) pen_.bold = true;
        else if (p == 22) pen_.bold = false;
        else if (p == 5) pen_.blink = true;
        else if (p == 25) pen_.blink = false;
        else if (p >= 30 && p <= 37) pen_.foreground = p - 30;
        else if (p >= 90 && p <= 97) pen_.foreground = p - 90 + 8;
        else if (p >= 40 && p <= 47) pen_.background = p - 40;
        else if (p >= 100 && p <= 107) pen_.background = p - 100 + 8;
        else ADD_FAILURE() << "SGR " << p;
    }

    // The defaults make ESC 8 without an earlier ESC 7 go home with the default pen.
    struct Saved {
        int row = 1, column = 1;
        ModelCell pen;
    };

    int rows_, columns_;
    std::vector<ModelCell> cells_;
    int row_ = 1, column_ = 1;
    int top_ = 1, bottom_;
    // Set when a character was written in the last column; the next put wraps first.
    bool pendingWrap_ = false;
    bool cursorVisible_ = true;
    ModelCell pen_;
    Saved saved_;
    int bells_ = 0;
};
