#include <gtest/gtest.h>

#include "edit/typing.h"
#include "support/session.h"

namespace {

TEST(Typing, CharacterGoesToPageAndScreenAndCursorMovesOn) {
    Session s;
    s.enter();
    s.at(5, 10);
    s.press("\"Hi\"");
    EXPECT_EQ(s.line(5, 10, 11), "Hi");
    EXPECT_EQ(s.row(5, 10, 11), "Hi");
    EXPECT_EQ(s.screen().cursorColumn(), 12);
    EXPECT_EQ(s.ed.state.lastTyped, 'i');
}

TEST(Typing, LastCellOfRow24ScrollsTheViewOneLine) {
    Session s;
    s.enter();
    showFrom(s.ed, 10);
    s.put(34, 1, "next line");
    s.at(24, 80);
    s.press("\"x\"");
    EXPECT_EQ(s.line(33, 80, 80), "x");
    EXPECT_EQ(s.ed.state.topLine, 11);
    EXPECT_EQ(s.row(23, 80, 80), "x");
    EXPECT_EQ(s.row(24, 1, 9), "next line");
    EXPECT_EQ(s.screen().cursorRow(), 24);
    EXPECT_EQ(s.screen().cursorColumn(), 1);
}

TEST(Typing, LastCellAtTheEndOfThePageKeepsTheView) {
    Session s;
    s.enter();
    s.press("C-a");  // to the end of the text: topLine 65, row 24 column 79
    s.press("Right \"z\"");
    EXPECT_EQ(s.line(88, 80, 80), "z");
    EXPECT_EQ(s.ed.state.topLine, 65);
    EXPECT_EQ(s.screen().cursorRow(), 24);
    EXPECT_EQ(s.screen().cursorColumn(), 1);
}

}  // namespace
