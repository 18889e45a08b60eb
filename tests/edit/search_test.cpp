#include <gtest/gtest.h>

#include "core/view.h"
#include "support/session.h"
#include "support/view_check.h"
#include "support/test_names.h"

namespace {

// The status row is the ruler again, with the line number and the marker
// at the cursor's column.
void expectRulerShown(Session& s) {
    std::string ruler = rulerText();
    const int column = s.screen().cursorColumn();
    if (column < 80) ruler[static_cast<std::size_t>(column - 1)] = '\x7f';
    EXPECT_EQ(s.row(25, 3, 79), ruler.substr(2));
}

// The view's top line and the cursor's screen cell.
struct Where {
    int topLine;
    int row;
    int column;
    friend bool operator==(const Where&, const Where&) = default;
    friend void PrintTo(const Where& w, std::ostream* os) {
        *os << "top " << w.topLine << ", cursor " << w.row << ":" << w.column;
    }
};

Where where(Session& s) { return {s.ed.state.topLine, s.screen().cursorRow(), s.screen().cursorColumn()}; }

struct Placement {
    int topLine;
    int matchLine;
    int matchColumn;
    int wantTopLine;
    int wantRow;
    friend void PrintTo(const Placement& p, std::ostream* os) {
        *os << "top " << p.topLine << ", match at " << p.matchLine << ":" << p.matchColumn;
    }
};

class SearchPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(SearchPlacement, ViewAndCursorGoToTheMatch) {
    const Placement& p = GetParam();
    Session s;
    s.put(p.matchLine, p.matchColumn, "needle");
    s.enter();
    showFrom(s.ed, p.topLine);
    drawViewAndRuler(s.ed);
    s.at(1, 1);
    s.press("C-s \"needle\" Enter");
    EXPECT_EQ(where(s), (Where{p.wantTopLine, p.wantRow, p.matchColumn}));
    EXPECT_EQ(s.row(p.wantRow, p.matchColumn, p.matchColumn + 5), "needle");
    EXPECT_EQ(s.ed.state.searchText, "needle");
    EXPECT_EQ(s.screen().beeps(), 0u);
    expectRulerShown(s);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, SearchPlacement,
    ::testing::Values(Placement{1, 10, 5, 1, 10},    // inside the view: only the cursor moves
                      Placement{10, 33, 7, 10, 24},  // the last row of the view
                      Placement{10, 34, 7, 34, 1},   // one line below the view: it becomes the top row
                      Placement{1, 30, 1, 30, 1},    //
                      Placement{1, 65, 3, 65, 1},    // the last top line there is
                      Placement{1, 80, 12, 65, 16},  // near the end: the last 24 lines show
                      Placement{1, 88, 70, 65, 24}),
    NamedAsPrinted());

TEST(Search, SkipsTheMatchUnderTheCursorAndStepsThroughTheRestWithCtrlN) {
    Session s;
    s.put(3, 5, "ab");
    s.put(3, 40, "ab");
    s.put(50, 2, "xab");
    s.enter();
    s.at(3, 5);
    s.press("C-s \"ab\" Enter");
    EXPECT_EQ(where(s), (Where{1, 3, 40}));
    s.press("C-n");
    EXPECT_EQ(where(s), (Where{50, 1, 3}));
    s.press("C-n");  // nothing more below: a beep, the cursor stays
    EXPECT_EQ(s.screen().beeps(), 1u);
    EXPECT_EQ(where(s), (Where{50, 1, 3}));
}

TEST(Search, FromColumn80ItStartsOnTheNextLine) {
    Session s;
    s.put(5, 80, "x");
    s.put(6, 1, "x");
    s.enter();
    s.at(5, 80);
    s.press("C-s \"x\" Enter");
    EXPECT_EQ(where(s), (Where{1, 6, 1}));
}

TEST(Search, NothingLeftOfTheCursorAboveItAcrossALineEndOrInOtherCaseIsFound) {
    Session s;
    s.put(3, 1, "AB");    // above the cursor
    s.put(7, 10, "AB");   // left of the cursor
    s.put(9, 80, "A");    // across the line end
    s.put(10, 1, "B");
    s.put(12, 1, "ab");   // other case
    s.enter();
    s.at(7, 20);
    s.press("C-s \"AB\" Enter");
    EXPECT_EQ(s.screen().beeps(), 1u);
    EXPECT_EQ(where(s), (Where{1, 7, 20}));
    EXPECT_EQ(s.ed.state.searchText, "");
    expectRulerShown(s);
}

TEST(Search, HighCodesMatchByteForByte) {
    Session s;
    s.put(20, 30, "\xda\xc4\xbf");
    s.enter();
    s.press("C-s chr:218 chr:196 chr:191 Enter");
    EXPECT_EQ(where(s), (Where{1, 20, 30}));
}

TEST(Search, AfterAMissCtrlNAsksForANewText) {
    Session s;
    s.put(40, 8, "found");
    s.enter();
    // Had Ctrl-N not asked, "found" would be typed into the page.
    s.press("C-s \"lost\" Enter C-n \"found\" Enter");
    EXPECT_EQ(s.screen().beeps(), 1u);
    EXPECT_EQ(where(s), (Where{40, 1, 8}));
    EXPECT_EQ(s.line(1, 1, 5), "     ");
}

TEST(Search, CtrlSAsksAgainEvenWithATextKept) {
    Session s;
    s.put(2, 1, "old");
    s.put(3, 1, "new");
    s.enter();
    s.press("C-s \"old\" Enter");
    s.press("C-s \"new\" Enter");
    EXPECT_EQ(where(s), (Where{1, 3, 1}));
    EXPECT_EQ(s.ed.state.searchText, "new");
}

TEST(Search, TheQuestionBlanksTheStatusRowFirst) {
    Session s;
    s.enter();
    s.press("C-s \"ab\"");
    EXPECT_EQ(s.row(25, 1, 80), "Search : ab" + std::string(69, ' '));
}

TEST(Search, CodesThirtyAndThirtyOneInTheTextMoveTheCursorUpAndDown) {
    Session s;
    s.enter();
    s.press("C-s \"a\" chr:30 chr:30 \"b\" chr:31 \"c\"");
    EXPECT_EQ(s.row(25, 10, 10), "a");
    EXPECT_EQ(s.row(23, 11, 11), "b");
    EXPECT_EQ(s.row(24, 12, 12), "c");
    EXPECT_EQ(s.screen().cursorRow(), 24);
    EXPECT_EQ(s.screen().cursorColumn(), 13);
}

// The echo of code 30 climbs onto the view and writes there; whether the
// text is found in view or not at all, the view shows the page again after.
TEST(Search, AnEchoThatWroteOnTheViewIsWipedOut) {
    for (const bool found : {false, true}) {
        SCOPED_TRACE(found ? "found in view" : "not found");
        Session s;
        fillDistinct(s);
        s.put(5, 10, found ? "\x1e" "8" : "");
        s.enter();
        s.press("C-s chr:30 \"8\" Enter");
        EXPECT_EQ(where(s), found ? (Where{1, 5, 10}) : (Where{1, 1, 1}));
        expectView(s);
        expectRulerShown(s);
    }
}

TEST(Search, AnEchoOnTheViewIsWipedOutEvenWhenBackspaceTookItsCodeOut) {
    Session s;
    fillDistinct(s);
    s.enter();
    s.press("C-n chr:30 chr:8 \"%\" Enter");  // the text is "%", the % was echoed on row 24
    expectView(s);
    expectRulerShown(s);
}

TEST(Search, AnEmptyTextMatchesAtTheNextCellAndIsAskedForAgain) {
    Session s;
    s.enter();
    s.at(4, 10);
    s.press("C-s Enter");
    EXPECT_EQ(where(s), (Where{1, 4, 11}));
    s.at(4, 80);
    s.press("C-n Enter");  // the text is still empty: asked for again
    EXPECT_EQ(where(s), (Where{1, 5, 1}));
    EXPECT_EQ(s.screen().beeps(), 0u);
}

}  // namespace
