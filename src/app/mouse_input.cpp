#include "app/mouse_input.h"

#include <algorithm>

#include "core/editor.h"
#include "core/view.h"
#include "edit/movement.h"
#include "graphics/block.h"
#include "graphics/line_drawing.h"

namespace {

using Action = MouseEvent::Action;
using Button = MouseEvent::Button;

constexpr int wheelLines = 3;

// The cursor, or the line being drawn, follows the held button; past the
// view's edge it stops at the edge.
void follow(Editor& ed, int row, int column) {
    row = std::clamp(row, 1, viewRows);
    column = std::clamp(column, 1, Document::lineLength);
    if (drawingLines(ed))
        drawLineTo(ed, row, column);
    else
        cursorTo(ed, row, column);
}

// In block mode a drag marks a corner where the button went down and one
// where it came up, as B MARK does at the cursor.
void markDraggedBlock(Editor& ed) {
    const int row = cursorRow(ed);
    const int column = ed.state.cursor.column;
    if (row == ed.pointer.pressRow && column == ed.pointer.pressColumn) return;  // a click, not a drag
    cursorTo(ed, ed.pointer.pressRow, ed.pointer.pressColumn);
    bMark(ed);
    cursorTo(ed, row, column);
    bMark(ed);
}

}  // namespace

void dispatchMouse(Editor& ed, const MouseEvent& report) {
    switch (report.action) {
    case Action::wheelUp: scrollView(ed, -wheelLines); return;
    case Action::wheelDown: scrollView(ed, wheelLines); return;
    case Action::press:
        if (report.button != Button::left) return;
        if (report.row < 1 || report.row > viewRows || report.column > Document::lineLength) return;
        ed.pointer = PointerState{true, report.row, report.column};
        cursorTo(ed, report.row, report.column);
        return;
    case Action::drag:
        if (ed.pointer.held && report.button == Button::left) follow(ed, report.row, report.column);
        return;
    case Action::release:
        if (!ed.pointer.held || report.button == Button::middle || report.button == Button::right) return;
        follow(ed, report.row, report.column);
        ed.pointer.held = false;
        if (ed.state.blockMode) markDraggedBlock(ed);
        return;
    }
}

StepKind mouseStepKind(const Editor& ed, const MouseEvent& report) {
    const bool moving = report.action == Action::drag || report.action == Action::release;
    return moving && ed.pointer.held && drawingLines(ed) ? StepKind::stroke : StepKind::single;
}
