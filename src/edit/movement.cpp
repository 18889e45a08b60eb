#include "edit/movement.h"

#include <algorithm>

#include "core/editor.h"
#include "core/view.h"
#include "edit/typing.h"

namespace {

void moveTo(Editor& ed, int row, int column) {
    ed.screen().locate(row, column);
    ed.screen().showCursor(true);
}

// A new topLine: the whole view is drawn again, the cursor keeps its place.
void showFrom(Editor& ed, int topLine) {
    ed.state.topLine = topLine;
    redrawScreen(ed);
}

}  // namespace

void cursorUp(Editor& ed) {
    if (ed.screen().cursorRow() > 1) moveTo(ed, ed.screen().cursorRow() - 1, ed.screen().cursorColumn());
}

void cursorDown(Editor& ed) {
    if (ed.screen().cursorRow() < viewRows) moveTo(ed, ed.screen().cursorRow() + 1, ed.screen().cursorColumn());
}

void cursorLeft(Editor& ed) { ed.screen().printText("\x1d"); }

void cursorRight(Editor& ed) { ed.screen().printText("\x1c"); }

void cursorHome(Editor& ed) { moveTo(ed, 1, 1); }

void pageUp(Editor& ed) {
    const int top = ed.state.topLine;
    if (top == 1) return;
    showFrom(ed, top > 16 ? top - 16 : 1);
}

void pageDown(Editor& ed) {
    const int top = ed.state.topLine;
    if (top == lastTopLine) return;
    showFrom(ed, top < 50 ? top + 16 : lastTopLine);
}

void altHome(Editor& ed) {
    showFrom(ed, 1);
    moveTo(ed, 1, 1);
}

void altEnd(Editor& ed) {
    showFrom(ed, lastTopLine);
    moveTo(ed, viewRows, 79);
}

void altPageDown(Editor& ed) { showFrom(ed, lastTopLine); }

void altUp(Editor& ed) { moveTo(ed, 1, ed.screen().cursorColumn()); }

void altDown(Editor& ed) { moveTo(ed, viewRows, ed.screen().cursorColumn()); }

void altLeft(Editor& ed) { moveTo(ed, ed.screen().cursorRow(), 1); }

void altRight(Editor& ed) { moveTo(ed, ed.screen().cursorRow(), 79); }

void tabRight(Editor& ed) {
    const int column = ed.screen().cursorColumn();
    if (column < 72) moveTo(ed, ed.screen().cursorRow(), column + 8);
}

void scrollView(Editor& ed, int lines) {
    const int top = std::clamp(ed.state.topLine + lines, 1, lastTopLine);
    if (top == ed.state.topLine) return;
    const int line = ed.cursorLine();
    showFrom(ed, top);
    moveTo(ed, std::clamp(line - top + 1, 1, viewRows), ed.screen().cursorColumn());
}

void cursorTo(Editor& ed, int row, int column) { moveTo(ed, row, column); }

void enterKey(Editor& ed) {
    if (ed.screen().cursorRow() == viewRows)
        scrollViewDown(ed);
    else
        typingStep(ed, Code::Enter);
}
