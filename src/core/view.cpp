#include "core/view.h"

#include <cstdio>

#include "core/editor.h"
#include "platform/cp437.h"

namespace {

std::string buildRuler() {
    std::string ruler(79, '.');
    for (int column = 5; column <= 75; column += 10) ruler[column - 1] = '^';
    for (int tens = 1; tens <= 7; ++tens)
        if (tens != 4) ruler[tens * 10 - 1] = static_cast<char>('0' + tens);
    ruler[39] = static_cast<char>(Code::House);
    ruler.replace(75, 4, "vorn");
    return ruler;
}

// Remembers the cursor and puts it back, visible, when the scope ends.
class CursorKeeper {
public:
    explicit CursorKeeper(ScreenBuffer& screen)
        : screen_(screen), row_(screen.cursorRow()), column_(screen.cursorColumn()) {}
    ~CursorKeeper() {
        screen_.locate(row_, column_);
        screen_.showCursor(true);
    }

private:
    ScreenBuffer& screen_;
    int row_;
    int column_;
};

}  // namespace

const std::string& rulerText() {
    static const std::string ruler = buildRuler();
    return ruler;
}

void drawViewRow(Editor& ed, int row, int line) {
    ScreenBuffer& screen = ed.screen();
    screen.showCursor(false);
    screen.locate(row, 1);
    if (row < viewRows) {
        screen.printGlyphs(ed.document.text(line, 1, 80));
        return;
    }
    // Row 24 shows 79 columns. Its column 80 holds a character only just
    // after one is typed there; a row drawn anew leaves it blank, as a
    // whole-screen redraw does, so that it never shows what the line shown
    // there does not hold (after the view moves up, undo, Del, a load).
    screen.printGlyphs(ed.document.text(line, 1, 79) + " ");
}

void redrawScreen(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    CursorKeeper keep(screen);
    screen.clearScreen();
    showRuler(ed);
    for (int row = 1; row <= viewRows; ++row) drawViewRow(ed, row, ed.state.topLine + row - 1);
}

std::string lineModeIndicator(const Editor& ed) {
    switch (ed.state.lineMode) {
    case LineMode::single: return "LIN\xc4";   // LIN─
    case LineMode::doubled: return "LIN\xcd";  // LIN═
    case LineMode::off: break;
    }
    return {};
}

namespace {

// Writes status-row column `column` as the status row shows it when no
// marker is there: the indicator's character in its colours, or the ruler's
// in the current colours.
void drawStatusColumn(Editor& ed, int column) {
    ScreenBuffer& screen = ed.screen();
    const std::string indicator = lineModeIndicator(ed);
    const int at = column - lineModeIndicatorColumn;
    screen.locate(25, column);
    if (at >= 0 && at < static_cast<int>(indicator.size())) {
        const int foreground = screen.foreground();
        const int background = screen.background();
        screen.setColor(8, 7);
        screen.printGlyphs(indicator.substr(static_cast<std::size_t>(at), 1));
        screen.setColor(foreground, background);
    } else {
        screen.printGlyphs(rulerText().substr(static_cast<std::size_t>(column - 1), 1));
    }
}

}  // namespace

void showRuler(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    screen.locate(25, 1);
    screen.printGlyphs(rulerText());
    const int length = static_cast<int>(lineModeIndicator(ed).size());
    for (int column = lineModeIndicatorColumn; column < lineModeIndicatorColumn + length; ++column)
        drawStatusColumn(ed, column);
}

void clearStatusRow(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    screen.locate(25, 1);
    screen.printGlyphs(std::string(79, ' '));
    screen.locate(25, 1);
}

void restoreStatusRow(Editor& ed, int row, int column) {
    showRuler(ed);
    ed.screen().locate(row, column);
    ed.screen().showCursor(true);
}

void refreshStatus(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    const int row = screen.cursorRow();
    const int column = screen.cursorColumn();
    screen.showCursor(false);
    const int old = ed.state.markerColumn;
    if (old < 80) drawStatusColumn(ed, old);
    if (column < 80) {
        screen.setColor(8, 7);
        screen.locate(25, column);
        screen.printGlyphs(std::string(1, static_cast<char>(Code::House)));
    }
    char number[16];
    std::snprintf(number, sizeof number, "%2d", ed.state.topLine + row - 1);
    screen.locate(25, 1);
    screen.printGlyphs(number);
    if (!ed.state.statusNotice.empty()) {
        screen.setColor(15, 0);
        screen.locate(25, statusNoticeColumn);
        screen.printGlyphs(ed.state.statusNotice);
    }
    screen.setColor(7, 0);
    screen.locate(row, column);
    screen.showCursor(true);
    ed.state.markerColumn = column;
}

void showStatusNotice(Editor& ed, std::string_view notice) {
    // Row 25 has room up to column 79; the notice is written as it is shown.
    ed.state.statusNotice = cp437::fromUtf8OrQuestionMarks(notice).substr(0, 80 - statusNoticeColumn);
}

void endStatusNotice(Editor& ed) {
    if (ed.state.statusNotice.empty()) return;
    ed.state.statusNotice.clear();
    restoreStatusRow(ed, ed.screen().cursorRow(), ed.screen().cursorColumn());
}

void scrollViewDown(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    if (ed.state.topLine < lastTopLine) {
        ++ed.state.topLine;
        // Rows 2 to 24 move up: each shown row is drawn from its new line,
        // and the terminal sends only the cells that changed. What was typed
        // into row 24, column 80 shows at row 23, column 80 now.
        for (int row = 1; row <= viewRows; ++row) drawViewRow(ed, row, ed.state.topLine + row - 1);
    }
    screen.locate(viewRows, 1);
    screen.showCursor(true);
}

void redrawCursorRow(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    CursorKeeper keep(screen);
    drawViewRow(ed, screen.cursorRow(), ed.cursorLine());
}

void redrawFromCursorRow(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    CursorKeeper keep(screen);
    for (int row = screen.cursorRow(); row <= viewRows; ++row) drawViewRow(ed, row, ed.state.topLine + row - 1);
}

namespace {

// Writes the cell of the view at `row`, `column` from the page: blank at
// row 24, column 80, which a redraw leaves blank (see drawViewRow).
void drawViewCell(Editor& ed, int row, int column) {
    const bool hidden = row == viewRows && column == 80;
    const auto code = hidden ? Code::Blank : ed.document.at(ed.state.topLine + row - 1, column);
    ed.screen().locate(row, column);
    ed.screen().printGlyphs(std::string(1, static_cast<char>(code)));
}

}  // namespace

void redrawColumn(Editor& ed, int column) {
    CursorKeeper keep(ed.screen());
    for (int row = 1; row <= viewRows; ++row) drawViewCell(ed, row, column);
}

void redrawCell(Editor& ed, int line, int column) {
    const int row = line - ed.state.topLine + 1;
    if (row < 1 || row > viewRows) return;
    CursorKeeper keep(ed.screen());
    drawViewCell(ed, row, column);
}
