/*
 * Drives the editor through a Session with scripted keys and checks where the view's top line and
 * the screen cursor end up after each movement key, with the page's first and last lines left
 * unchanged. The other tests check three more cases: paging at either end of the page leaves the
 * screen alone, PgDn redraws from the new top line, and Enter on row 24 scrolls the view by one
 * line.
 */
#include <gtest/gtest.h>

#include "support/session.h"
#include "support/test_names.h"

namespace {

// One movement: the keys pressed, then the top line, cursor row and column before them, then the
// same three after.
struct MoveCase {
    const char* keys;
    int topLine, row, column;          // before
    int endTopLine, endRow, endColumn;  // after
    // Lets gtest show a failing case by its keys and starting place.
    friend void PrintTo(const MoveCase& c, std::ostream* os) {
        *os << c.keys << " at " << c.row << ":" << c.column << " top " << c.topLine;
    }
};

class Movement : public testing::TestWithParam<MoveCase> {};

TEST_P(Movement, PutsViewAndCursorWhereTheKeySays) {
    const MoveCase& c = GetParam();
    Session s;
    // The top line is set again after enter, so the case's top line is the one in effect when the
    // keys are pressed.
    showFrom(s.ed, c.topLine);
    s.enter();
    showFrom(s.ed, c.topLine);
    s.at(c.row, c.column);
    const std::string pageBefore = s.line(1) + s.line(88);
    s.press(c.keys);
    EXPECT_EQ(s.ed.state.topLine, c.endTopLine) << c.keys;
    EXPECT_EQ(s.screen().cursorRow(), c.endRow) << c.keys;
    EXPECT_EQ(s.screen().cursorColumn(), c.endColumn) << c.keys;
    EXPECT_EQ(s.line(1) + s.line(88), pageBefore) << c.keys;
}

// PgDn adds 16 to the top line and stops at 65, which is the last top line for 88 lines in a
// 24-row view. So 48 goes to 64, 49 goes to 65, and four presses from 1 pass 17, 33 and 49 on the
// way to 65. PgUp takes off 16 and stops at 1. Left from column 1 wraps to column 80 of the row
// above, and Right from column 80 wraps to column 1 of the row below.
INSTANTIATE_TEST_SUITE_P(
    Keys, Movement,
    testing::Values(MoveCase{"Up", 1, 5, 7, 1, 4, 7}, MoveCase{"Up", 1, 1, 7, 1, 1, 7},
                    MoveCase{"Down", 1, 5, 7, 1, 6, 7}, MoveCase{"Down", 1, 24, 7, 1, 24, 7},
                    MoveCase{"Left", 1, 5, 7, 1, 5, 6}, MoveCase{"Left", 1, 5, 1, 1, 4, 80},
                    MoveCase{"Left", 1, 1, 1, 1, 1, 1}, MoveCase{"Right", 1, 5, 80, 1, 6, 1},
                    MoveCase{"Right", 1, 24, 80, 1, 24, 80}, MoveCase{"Home", 30, 9, 9, 30, 1, 1},
                    MoveCase{"NPage NPage NPage NPage", 1, 3, 4, 65, 3, 4},
                    MoveCase{"NPage", 50, 3, 4, 65, 3, 4}, MoveCase{"NPage", 49, 3, 4, 65, 3, 4},
                    MoveCase{"NPage", 48, 3, 4, 64, 3, 4},
                    MoveCase{"PPage PPage PPage PPage", 65, 3, 4, 1, 3, 4},
                    MoveCase{"PPage", 10, 3, 4, 1, 3, 4}, MoveCase{"PPage", 17, 3, 4, 1, 3, 4},
                    MoveCase{"C-g", 40, 9, 9, 1, 1, 1},    // ALT-HOME
                    MoveCase{"C-a", 1, 9, 9, 65, 24, 79},  // ALT-END
                    MoveCase{"chr:3", 1, 9, 9, 65, 9, 9},  // ALT-PG DN
                    MoveCase{"BSpace", 1, 9, 9, 1, 1, 9},  // ALT-UP
                    MoveCase{"C-b", 1, 9, 9, 1, 24, 9},    // ALT-DOWN
                    MoveCase{"C-d", 1, 9, 9, 1, 9, 1},     // ALT-LEFT
                    MoveCase{"C-f", 1, 9, 9, 1, 9, 79},    // ALT-RIGHT
                    MoveCase{"Tab", 1, 9, 3, 1, 9, 11}, MoveCase{"Tab", 1, 9, 71, 1, 9, 79},
                    MoveCase{"Tab", 1, 9, 72, 1, 9, 72}, MoveCase{"C-i", 1, 9, 3, 1, 9, 11},
                    MoveCase{"C-e C-j C-k", 1, 9, 3, 1, 9, 3},
                    MoveCase{"Enter", 1, 10, 5, 1, 11, 1}, MoveCase{"C-m", 1, 10, 5, 1, 11, 1},
                    MoveCase{"Enter", 30, 24, 5, 31, 24, 1}, MoveCase{"Enter", 65, 24, 5, 65, 24, 1}),
    NamedAsPrinted());

// At the ends of the page PgUp and PgDn change nothing: not the view, not
// the cursor, and a character typed into row 24, column 80 stays on show
// (a redraw of the view would blank it).
TEST(Paging, NoRedrawAtTheEndsOfThePage) {
    Session s;
    s.enter();
    s.at(3, 3);
    s.press("PPage");
    EXPECT_EQ(s.ed.state.topLine, 1);
    EXPECT_EQ(s.ed.state.cursor, (PagePlace{3, 3}));
    showFrom(s.ed, 65);
    s.at(24, 80);
    s.press("\"z\" NPage");
    EXPECT_EQ(s.ed.state.topLine, 65);
    EXPECT_EQ(s.ed.state.cursor, (PagePlace{88, 1}));
    EXPECT_EQ(s.row(24, 80, 80), "z");
}

TEST(Paging, PageDownShowsTheLinesFromTheNewTopLine) {
    Session s;
    s.put(17, 1, "line seventeen");
    s.put(40, 80, "z");
    s.enter();
    s.press("NPage");
    EXPECT_EQ(s.row(1, 1, 14), "line seventeen");
    EXPECT_EQ(s.row(24, 80, 80), " ");  // line 40 is on row 24, whose column 80 is never drawn
}

TEST(Enter, OnRow24MovesTheViewAndShowsTheNewLine) {
    Session s;
    s.put(54, 1, "fifty-four");
    s.enter();
    showFrom(s.ed, 30);
    s.at(24, 5);
    s.press("Enter");
    EXPECT_EQ(s.ed.state.topLine, 31);
    EXPECT_EQ(s.row(24, 1, 10), "fifty-four");
    EXPECT_EQ(s.row(25, 1, 2), "54");
}

}  // namespace
