#include "graphics/line_drawing.h"

#include "core/editor.h"
#include "core/view.h"
#include "graphics/line_stroke.h"

namespace {

LineStyle styleOf(LineMode mode) {
    switch (mode) {
    case LineMode::single: return LineStyle::single;
    case LineMode::doubled: return LineStyle::doubled;
    case LineMode::off: break;
    }
    return LineStyle::none;
}

// The arms of a page cell: as the stroke left them where it still holds the
// stroke's character, else those of its character (none for a cell holding
// anything but a box-drawing character).
Arms armsAt(const Editor& ed, int line, int column) {
    const std::uint8_t code = ed.document.at(line, column);
    for (const StrokeCell& cell : ed.stroke.cells)
        if (cell.line == line && cell.column == column && cell.code == code) return cell.arms;
    return armsOf(code).value_or(Arms{});
}

void remember(Editor& ed, const StrokeCell& drawn) {
    for (StrokeCell& cell : ed.stroke.cells) {
        if (cell.line == drawn.line && cell.column == drawn.column) {
            cell = drawn;
            return;
        }
    }
    ed.stroke.cells.push_back(drawn);
}

// The one-cell step: the page cell gains an arm towards `direction`. The
// line being drawn wins along its own axis: an opposite arm of the other
// style takes this arm's style, so drawing over a line of the other style
// turns it into this one.
void addArm(Editor& ed, int line, int column, Direction direction, LineStyle style) {
    Arms arms = armsAt(ed, line, column);
    arms[direction] = style;
    if (arms[opposite(direction)] != LineStyle::none) arms[opposite(direction)] = style;
    const std::uint8_t code = boxCharacter(arms);
    ed.document.set(line, column, code);
    remember(ed, StrokeCell{line, column, code, arms});
}

}  // namespace

void cycleLineMode(Editor& ed) {
    LineMode& mode = ed.state.lineMode;
    mode = mode == LineMode::off ? LineMode::single : mode == LineMode::single ? LineMode::doubled : LineMode::off;
    restoreStatusRow(ed);
}

bool drawingLines(const Editor& ed) { return ed.state.lineMode != LineMode::off && !ed.state.blockMode; }

bool drawLineStep(Editor& ed, Direction direction) {
    const int row = cursorRow(ed);
    const int column = ed.state.cursor.column;
    int toRow = row;
    int toColumn = column;
    switch (direction) {
    case Direction::up: --toRow; break;
    case Direction::down: ++toRow; break;
    case Direction::left: --toColumn; break;
    case Direction::right: ++toColumn; break;
    }
    const LineStyle style = styleOf(ed.state.lineMode);
    if (style == LineStyle::none) return false;
    if (toRow < 1 || toRow > viewRows || toColumn < 1 || toColumn > Document::lineLength) return false;
    addArm(ed, ed.state.cursor.line, column, direction, style);
    addArm(ed, ed.state.topLine + toRow - 1, toColumn, opposite(direction), style);
    placeCursor(ed, toRow, toColumn);
    return true;
}

void drawLineTo(Editor& ed, int row, int column) {
    while (ed.state.cursor.column != column)
        if (!drawLineStep(ed, ed.state.cursor.column < column ? Direction::right : Direction::left)) return;
    while (cursorRow(ed) != row)
        if (!drawLineStep(ed, cursorRow(ed) < row ? Direction::down : Direction::up)) return;
}

void endStroke(Editor& ed) { ed.stroke.cells.clear(); }
