/*
 * Tests ScreenBuffer, the model of the 80-column screen with a status row 25. The tests cover
 * where printText leaves the cursor, how codes 28 to 31 move it, and that row 24 column 80 and row
 * 25 never scroll. They also check that control codes write no cell and the bell only counts a
 * beep, that printGlyphs stores control codes as characters, and that each cell keeps the colours
 * set when it was written.
 */
#include <gtest/gtest.h>

#include "platform/screen_buffer.h"
#include "support/test_names.h"

namespace {

// Each case gives a starting row and column, the text printed, and the expected end position;
// PrintTo names a failing case by its description.
struct PrintCase {
    const char* what;
    int row, column;
    const char* text;
    int endRow, endColumn;
    friend void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.what; }
};

class PrintText : public testing::TestWithParam<PrintCase> {};

TEST_P(PrintText, MovesTheCursorByTheRules) {
    const PrintCase& c = GetParam();
    ScreenBuffer screen;
    screen.locate(c.row, c.column);
    screen.printText(c.text);
    EXPECT_EQ(screen.cursorRow(), c.endRow) << c.what;
    EXPECT_EQ(screen.cursorColumn(), c.endColumn) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PrintText,
    testing::Values(PrintCase{"plain write advances", 3, 10, "ab", 3, 12},
                    PrintCase{"column 80 wraps to the next row", 3, 80, "a", 4, 1},
                    PrintCase{"row 24 column 80 does not scroll", 24, 80, "a", 24, 80},
                    PrintCase{"row 25 stays on row 25", 25, 79, "abc", 25, 80},
                    PrintCase{"28 moves right", 5, 5, "\x1c", 5, 6},
                    PrintCase{"28 at column 80 goes to the next row", 5, 80, "\x1c", 6, 1},
                    PrintCase{"28 at row 24 column 80 stays", 24, 80, "\x1c", 24, 80},
                    PrintCase{"29 moves left", 5, 5, "\x1d", 5, 4},
                    PrintCase{"29 at column 1 goes to the end of the row above", 5, 1, "\x1d", 4, 80},
                    PrintCase{"29 at row 1 column 1 stays", 1, 1, "\x1d", 1, 1},
                    PrintCase{"30 moves up", 5, 5, "\x1e", 4, 5},
                    PrintCase{"30 on row 1 stays", 1, 5, "\x1e", 1, 5},
                    PrintCase{"31 moves down", 5, 5, "\x1f", 6, 5},
                    PrintCase{"31 on row 24 stays", 24, 5, "\x1f", 24, 5},
                    PrintCase{"30 on row 25 moves up", 25, 12, "\x1e", 24, 12},
                    PrintCase{"31 on row 25 stays", 25, 12, "\x1f", 25, 12}),
    NamedAsPrinted());

// Code 28 moves right without writing, leaving column 2 blank, and the bell writes nothing, so "b"
// lands in column 3.
TEST(PrintTextCells, ControlCodesWriteNothingAndBellBeeps) {
    ScreenBuffer screen;
    screen.locate(2, 1);
    screen.printText("a\x1c\x07" "b");
    EXPECT_EQ(screen.text(2, 1, 3), "a b");
    EXPECT_EQ(screen.beeps(), 1u);
}

TEST(PrintTextCells, GlyphWritingShowsControlCodesAsCharacters) {
    ScreenBuffer screen;
    screen.printGlyphs("\x07\x1c\x1e");
    EXPECT_EQ(screen.text(1, 1, 3), "\x07\x1c\x1e");
    EXPECT_EQ(screen.beeps(), 0u);
    // Three glyphs from column 1 leave the cursor on column 4, with no beep.
    EXPECT_EQ(screen.cursorColumn(), 4);
}

TEST(PrintTextCells, ColoursGoWithTheText) {
    ScreenBuffer screen;
    screen.setColor(30, 1);
    screen.printText("Y");
    EXPECT_EQ(screen.cell(1, 1), (Cell{'Y', 30, 1}));
    // An untouched cell keeps the default colours, 7 on 0.
    EXPECT_EQ(screen.cell(1, 2), (Cell{' ', 7, 0}));
}

TEST(PrintTextCells, NewlineOnRow24DoesNotScroll) {
    ScreenBuffer screen;
    screen.locate(24, 1);
    // The second argument ends the text with a line end, which returns to column 1 but stays on
    // row 24.
    screen.printText("abc", true);
    EXPECT_EQ(screen.cursorRow(), 24);
    EXPECT_EQ(screen.cursorColumn(), 1);
    EXPECT_EQ(screen.text(24, 1, 3), "abc");
}

}  // namespace
