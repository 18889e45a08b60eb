/*
 * These tests check how mouse reports from the scripted console act on the editor: clicks place
 * the cursor, the wheel scrolls the view, and drags draw lines or mark block corners depending on
 * the mode. left and wheel build the reports. mouse queues reports before running the key loop, so
 * reports are taken first and then the given keys, in the order pushed. The last case shows that a
 * wait for a key passes a click over.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/editor.h"
#include "graphics/block_state.h"
#include "platform/cp437.h"
#include "support/session.h"

namespace {

using Action = MouseEvent::Action;
using Button = MouseEvent::Button;

// Screen row and column, counted from 1, as the cursor checks read them back.
MouseEvent left(Action action, int row, int column) { return MouseEvent{action, Button::left, row, column}; }
// The cell is fixed; these tests check only the view and the cursor after a turn.
MouseEvent wheel(Action action) { return MouseEvent{action, Button::none, 10, 10}; }

// Queues the reports, then runs the key loop over them and `keys`.
void mouse(Session& s, std::initializer_list<MouseEvent> reports, std::string_view keys = "") {
    // Reports are pushed before press queues the keys, so every report is handled before any key.
    for (const MouseEvent& report : reports) s.console.push(report);
    s.press(keys);
}

TEST(Mouse, AClickPutsTheCursorOnItsCellAndNothingElse) {
    Session s;
    s.enter();
    mouse(s, {left(Action::press, 7, 33), left(Action::release, 7, 33)});
    EXPECT_EQ(s.screen().cursorRow(), 7);
    EXPECT_EQ(s.screen().cursorColumn(), 33);
    // Row 25 starts with the cursor's line number, right-aligned in two cells.
    EXPECT_EQ(s.row(25, 1, 2), " 7");
    // Row 25, cells right of the screen and the other buttons do nothing.
    mouse(s, {left(Action::press, 25, 3), left(Action::release, 25, 3), left(Action::press, 4, 81),
              MouseEvent{Action::press, Button::right, 2, 2}, MouseEvent{Action::press, Button::middle, 2, 2}});
    // A click on row 25, one on column 81, and presses of the right and middle buttons leave the
    // cursor where the first click put it.
    EXPECT_EQ(s.screen().cursorRow(), 7);
    EXPECT_EQ(s.screen().cursorColumn(), 33);
    for (int line = 1; line <= 24; ++line) EXPECT_EQ(trimmed(s.line(line)), "");
}

TEST(Mouse, TheWheelMovesTheViewThreeLinesAndTheCursorKeepsItsLine) {
    Session s;
    // Each line holds its own number, so the first cells of a row show which page line it is.
    for (int n = 1; n <= 88; ++n) s.put(n, 1, std::to_string(n));
    s.enter();
    s.at(10, 5);
    mouse(s, {wheel(Action::wheelDown)});
    EXPECT_EQ(s.ed.state.topLine, 4);
    EXPECT_EQ(s.row(1, 1, 2), "4 ");
    EXPECT_EQ(s.screen().cursorRow(), 7);  // still on page line 10
    EXPECT_EQ(s.screen().cursorColumn(), 5);
    mouse(s, {wheel(Action::wheelDown), wheel(Action::wheelDown), wheel(Action::wheelDown)});
    EXPECT_EQ(s.ed.state.topLine, 13);
    EXPECT_EQ(s.screen().cursorRow(), 1);  // line 10 is gone above: the top row
    mouse(s, {wheel(Action::wheelUp)});
    EXPECT_EQ(s.ed.state.topLine, 10);
    EXPECT_EQ(s.ed.state.cursor.line, 13);
    // At the ends of the page the view stops.
    for (int turn = 0; turn < 30; ++turn) s.console.push(wheel(Action::wheelDown));
    s.press("");
    // Scrolling down stops when the last page line, 88, is on row 24: 65 + 23 = 88.
    EXPECT_EQ(s.ed.state.topLine, 65);
    EXPECT_EQ(s.row(24, 1, 2), "88");
    for (int turn = 0; turn < 30; ++turn) s.console.push(wheel(Action::wheelUp));
    s.press("");
    EXPECT_EQ(s.ed.state.topLine, 1);
}

// The line goes along the press row to the drag's column, turns with a corner, then runs down that
// column. The cursor ends on the last drag cell.
TEST(Mouse, ADragInLineModeDrawsAcrossThenDown) {
    Session s;
    s.enter();
    s.press("C-t");
    mouse(s, {left(Action::press, 2, 2), left(Action::drag, 2, 4), left(Action::drag, 4, 6), left(Action::release, 4, 6)});
    EXPECT_EQ(trimmed(s.line(2)), cp437::fromUtf8(" ────┐"));
    EXPECT_EQ(trimmed(s.line(3)), cp437::fromUtf8("     │"));
    EXPECT_EQ(trimmed(s.line(4)), cp437::fromUtf8("     │"));
    EXPECT_EQ(s.screen().cursorRow(), 4);
    EXPECT_EQ(s.screen().cursorColumn(), 6);
    // Past the bottom of the view the line stops at row 24.
    mouse(s, {left(Action::drag, 4, 6), left(Action::press, 23, 10), left(Action::drag, 25, 10),
              left(Action::release, 25, 10)});
    EXPECT_EQ(s.line(23, 10, 10), "\xb3");
    EXPECT_EQ(s.line(24, 10, 10), "\xb3");
    EXPECT_EQ(s.line(25, 10, 10), " ");
}

TEST(Mouse, ADragWithLineModeOffOnlyMovesTheCursor) {
    Session s;
    s.enter();
    // Without line mode the cursor follows the drag to the release cell and no cell is written.
    mouse(s, {left(Action::press, 2, 2), left(Action::drag, 3, 9), left(Action::release, 3, 9)});
    EXPECT_EQ(s.screen().cursorRow(), 3);
    EXPECT_EQ(s.screen().cursorColumn(), 9);
    EXPECT_EQ(trimmed(s.line(2)) + trimmed(s.line(3)), "");
}

TEST(Mouse, ADragInBlockModeMarksBothCorners) {
    Session s;
    s.put(3, 4, "xy");
    s.enter();
    s.press("C-F3");
    // The press marks the first corner and keeps the character it covers. The second corner is
    // taken from the release at 6,9, not from the last drag at 5,8.
    mouse(s, {left(Action::press, 3, 4), left(Action::drag, 5, 8), left(Action::release, 6, 9)});
    EXPECT_EQ(s.ed.block.firstCorner.row, 3);
    EXPECT_EQ(s.ed.block.firstCorner.column, 4);
    EXPECT_EQ(s.ed.block.firstCorner.savedCharacter, 'x');
    EXPECT_EQ(s.ed.block.secondCorner.row, 6);
    EXPECT_EQ(s.ed.block.secondCorner.column, 9);
    // The first corner's mark is checked in the page; the second corner's is checked on screen.
    EXPECT_EQ(s.line(3, 4, 4), "\xb0");
    EXPECT_EQ(s.row(6, 9, 9), "\xb0");
    EXPECT_EQ(s.screen().cursorRow(), 6);
    // A click in block mode marks nothing.
    Session t;
    t.enter();
    t.press("C-F3");
    mouse(t, {left(Action::press, 3, 4), left(Action::release, 3, 4)});
    // A press and release on the same cell, with no drag between, sets no corner.
    EXPECT_FALSE(t.ed.block.firstCorner.isSet());
}

TEST(Mouse, AWaitForAKeyTakesNoClicks) {
    // RPT ROW waits for its fill character: the click is passed over, the
    // cursor stays, and the key after it is the fill character.
    Session s;
    s.enter();
    s.at(2, 1);
    // The key four after Alt-F1 is the RPT ROW key, which then waits for its fill character.
    s.console.push(KeyCode::extended(Scan::AltF1 + 4));
    s.console.push(left(Action::press, 9, 9));
    s.console.push(KeyCode::typed('x'));
    s.press("");
    // The fill character is the 'x' queued after the click, and the cursor stays on row 2.
    EXPECT_EQ(s.line(2, 1, 3), "xxx");
    EXPECT_EQ(s.screen().cursorRow(), 2);
}

}  // namespace
