#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/view.h"
#include "support/session.h"

namespace {

TEST(Ruler, MarksTensFivesAndTheMiddle) {
    const std::string& ruler = rulerText();
    ASSERT_EQ(ruler.size(), 79u);
    EXPECT_EQ(ruler.substr(0, 10), "....^....1");
    EXPECT_EQ(ruler[39], '\x7f');
    EXPECT_EQ(ruler.substr(40, 10), "....^....5");
    EXPECT_EQ(ruler.substr(70), "....^vorn");
}

TEST(StatusRow, ShowsLineNumberAndMarkerUnderTheCursor) {
    Session s;
    s.enter();
    s.at(3, 10);
    s.press("");
    EXPECT_EQ(s.row(25, 1, 2), " 3");
    EXPECT_EQ(s.screen().cell(25, 1), (Cell{' ', 8, 7}));
    EXPECT_EQ(s.screen().cell(25, 10), (Cell{127, 8, 7}));
    s.press("Right");
    EXPECT_EQ(s.screen().cell(25, 10), (Cell{'1', 7, 0}));  // the ruler is back
    EXPECT_EQ(s.screen().cell(25, 11).code, 127);
}

TEST(StatusRow, LastLineOfThePage) {
    Session s;
    s.enter();
    s.press("C-a");
    EXPECT_EQ(s.row(25, 1, 2), "88");
}

TEST(StatusRow, ColumnEightyHasNoMarkerAndANormalNumber) {
    Session s;
    s.enter();
    s.at(2, 79);
    s.press("Right");
    EXPECT_EQ(s.screen().cursorColumn(), 80);
    EXPECT_EQ(s.screen().cell(25, 79), (Cell{'n', 7, 0}));
    EXPECT_EQ(s.screen().cell(25, 80).code, ' ');
    EXPECT_EQ(s.screen().cell(25, 2), (Cell{'2', 7, 0}));
    s.press("Left");
    EXPECT_EQ(s.screen().cell(25, 79), (Cell{127, 8, 7}));
}

TEST(View, Row24NeverShowsColumn80) {
    Session s;
    for (int n = 1; n <= 88; ++n) s.put(n, 80, "#");
    s.enter();
    EXPECT_EQ(s.row(23, 80, 80), "#");
    EXPECT_EQ(s.row(24, 80, 80), " ");
    s.press("NPage C-a Enter");
    EXPECT_EQ(s.row(24, 80, 80), " ");
}

// A character typed into row 24, column 80 shows there until row 24 is drawn
// anew; then the cell is blank again and never shows a character the line
// on row 24 does not hold.
TEST(View, Row24Column80TypedThenRedrawnIsBlank) {
    struct Case {
        const char* what;
        int topLine;
        const char* after;  // keys after "cd" was typed into columns 79 and 80
        const char* row23;  // column 80 of row 23 at the end
    };
    const Case cases[] = {
        {"the view moves up a line", 10, "", "d"},
        {"undo at the page's end", 65, "C-z", " "},
        {"Del on row 24", 65, "DC", " "},
        {"ERA LIN on row 24", 65, "M-F3", " "},
        {"RPT COL in column 80", 65, "C-f Right Up M-F6 \"x\"", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        s.enter();
        showFrom(s.ed, c.topLine);
        drawViewAndRuler(s.ed);
        s.at(24, 79);
        s.press("\"cd\"");
        s.press(c.after);
        EXPECT_EQ(s.row(24, 80, 80), " ");
        EXPECT_EQ(s.row(23, 80, 80), c.row23);
    }
}

}  // namespace

namespace {

TEST(StatusRow, LineModeIndicatorStandsWhereTheRulerEnds) {
    Session s;
    s.enter();
    s.at(3, 10);
    s.press("");
    std::vector<Cell> before;
    for (int column = 1; column <= 80; ++column) before.push_back(s.screen().cell(25, column));
    const auto statusCells = [&] {
        std::vector<Cell> cells;
        for (int column = 1; column <= 80; ++column) cells.push_back(s.screen().cell(25, column));
        return cells;
    };
    s.press("C-t");
    EXPECT_EQ(s.row(25, 76, 79), "LIN\xc4");
    for (int column = 76; column <= 79; ++column) EXPECT_EQ(s.screen().cell(25, column).foreground, 8);
    EXPECT_EQ(s.screen().cell(25, 79).background, 7);
    const std::vector<Cell> on = statusCells();
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 75, on.begin())) << "the rest of the status row changed";
    s.press("C-t");
    EXPECT_EQ(s.row(25, 76, 79), "LIN\xcd");
    // The marker passes over the indicator and gives it back.
    s.at(3, 77);
    s.press("");
    EXPECT_EQ(s.screen().cell(25, 77), (Cell{127, 8, 7}));
    s.press("Left Left Left");
    EXPECT_EQ(s.row(25, 76, 79), "LIN\xcd");
    // A question on row 25 puts the ruler back with the indicator.
    showRuler(s.ed);
    EXPECT_EQ(s.row(25, 76, 79), "LIN\xcd");
    // Off: the status row is exactly as it was.
    s.at(3, 10);
    s.press("C-t");
    EXPECT_EQ(statusCells(), before);
}

}  // namespace
