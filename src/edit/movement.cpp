/*
 * Moves the cursor within the view, or moves the view with showFrom and then places the cursor,
 * and never changes the page. Vertical limits are checked against the view row from cursorRow, not
 * against the page line.
 */
#include "edit/movement.h"

#include <algorithm>

#include "core/editor.h"
#include "core/view.h"
#include "edit/typing.h"

void cursorTo(Editor& ed, int row, int column) { placeCursor(ed, row, column); }

void cursorUp(Editor& ed) {
    if (cursorRow(ed) > 1) --ed.state.cursor.line;
}

void cursorDown(Editor& ed) {
    if (cursorRow(ed) < viewRows) ++ed.state.cursor.line;
}

void cursorLeft(Editor& ed) { moveCursorByCode(ed, Code::CursorLeft); }

void cursorRight(Editor& ed) { moveCursorByCode(ed, Code::CursorRight); }

void cursorHome(Editor& ed) { cursorTo(ed, 1, 1); }

void pageUp(Editor& ed) {
    const int top = ed.state.topLine;
    if (top == 1) return;
    showFrom(ed, top > 16 ? top - 16 : 1);
}

void pageDown(Editor& ed) {
    const int top = ed.state.topLine;
    if (top == lastTopLine) return;
    // Below top 50 it moves by 16 lines; from 50 on it goes straight to lastTopLine.
    showFrom(ed, top < 50 ? top + 16 : lastTopLine);
}

void altHome(Editor& ed) {
    showFrom(ed, 1);
    cursorTo(ed, 1, 1);
}

void altEnd(Editor& ed) {
    showFrom(ed, lastTopLine);
    cursorTo(ed, viewRows, 79);
}

void altPageDown(Editor& ed) { showFrom(ed, lastTopLine); }

void altUp(Editor& ed) { cursorTo(ed, 1, ed.state.cursor.column); }

void altDown(Editor& ed) { cursorTo(ed, viewRows, ed.state.cursor.column); }

void altLeft(Editor& ed) { ed.state.cursor.column = 1; }

void altRight(Editor& ed) { ed.state.cursor.column = 79; }

void tabRight(Editor& ed) {
    // Moves to the stop 8 columns on, so column 65 becomes 73; from column 72 on nothing happens.
    if (ed.state.cursor.column < 72) ed.state.cursor.column += 8;
}

void scrollView(Editor& ed, int lines) {
    const int top = std::clamp(ed.state.topLine + lines, 1, lastTopLine);
    if (top == ed.state.topLine) return;
    const int line = ed.state.cursor.line;
    showFrom(ed, top);
    cursorTo(ed, std::clamp(line - top + 1, 1, viewRows), ed.state.cursor.column);
}

void enterKey(Editor& ed) {
    if (cursorRow(ed) == viewRows)
        scrollViewDown(ed);
    else
        typingStep(ed, Code::Enter);
}
