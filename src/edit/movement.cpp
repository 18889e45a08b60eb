#include "edit/movement.h"

#include <algorithm>

#include "core/editor.h"
#include "core/view.h"
#include "edit/typing.h"

void cursorTo(Editor& ed, int row, int column) {
    ed.screen().locate(row, column);
    ed.screen().showCursor(true);
}

namespace {

// A new topLine: the whole view is drawn again, the cursor keeps its place.
void showFrom(Editor& ed, int topLine) {
    ed.state.topLine = topLine;
    redrawScreen(ed);
}

}  // namespace

void cursorUp(Editor& ed) {
    if (ed.screen().cursorRow() > 1) cursorTo(ed, ed.screen().cursorRow() - 1, ed.screen().cursorColumn());
}

void cursorDown(Editor& ed) {
    if (ed.screen().cursorRow() < viewRows) cursorTo(ed, ed.screen().cursorRow() + 1, ed.screen().cursorColumn());
}

void cursorLeft(Editor& ed) { ed.screen().printText("\x1d"); }

void cursorRight(Editor& ed) { ed.screen().printText("\x1c"); }

void cursorHome(Editor& ed) { cursorTo(ed, 1, 1); }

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
    cursorTo(ed, 1, 1);
}

void altEnd(Editor& ed) {
    showFrom(ed, lastTopLine);
    cursorTo(ed, viewRows, 79);
}

void altPageDown(Editor& ed) { showFrom(ed, lastTopLine); }

void altUp(Editor& ed) { cursorTo(ed, 1, ed.screen().cursorColumn()); }

void altDown(Editor& ed) { cursorTo(ed, viewRows, ed.screen().cursorColumn()); }

void altLeft(Editor& ed) { cursorTo(ed, ed.screen().cursorRow(), 1); }

void altRight(Editor& ed) { cursorTo(ed, ed.screen().cursorRow(), 79); }

void tabRight(Editor& ed) {
    const int column = ed.screen().cursorColumn();
    if (column < 72) cursorTo(ed, ed.screen().cursorRow(), column + 8);
}

void scrollView(Editor& ed, int lines) {
    const int top = std::clamp(ed.state.topLine + lines, 1, lastTopLine);
    if (top == ed.state.topLine) return;
    const int line = ed.cursorLine();
    showFrom(ed, top);
    cursorTo(ed, std::clamp(line - top + 1, 1, viewRows), ed.screen().cursorColumn());
}

void enterKey(Editor& ed) {
    if (ed.screen().cursorRow() == viewRows)
        scrollViewDown(ed);
    else
        typingStep(ed, Code::Enter);
}
