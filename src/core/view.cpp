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

std::string glyph(std::uint8_t code) { return std::string(1, static_cast<char>(code)); }

// Writes page line `line` on screen row `row`: all 80 columns, or on row 24
// 79 and a blank in column 80.
void drawViewRow(Editor& ed, int row, int line) {
    ScreenBuffer& screen = ed.screen();
    screen.locate(row, 1);
    if (row < viewRows) {
        screen.printGlyphs(ed.document.text(line, 1, Document::lineLength));
        return;
    }
    // Row 24 shows 79 columns. Its column 80 holds a character only just
    // after one is typed there (the echo cover); otherwise it is blank, so
    // that it never shows what the line shown there does not hold.
    screen.printGlyphs(ed.document.text(line, 1, Document::lineLength - 1) + " ");
}

// Rows 1-24 from the page, and the echo in row 24, column 80 while it lasts.
void drawView(Editor& ed) {
    for (int row = 1; row <= viewRows; ++row) drawViewRow(ed, row, ed.state.topLine + row - 1);
    auto& echo = ed.covers.lastCellEcho;
    const int bottomLine = ed.state.topLine + viewRows - 1;
    if (echo && (echo->topLine != ed.state.topLine || echo->line != ed.document.line(bottomLine))) echo.reset();
    if (echo) {
        ed.screen().locate(viewRows, Document::lineLength);
        ed.screen().printGlyphs(glyph(echo->code));
    }
}

// The status row: the ruler, what is left of a message over it, the
// line-mode indicator, the cursor's marker (none in column 80) and the
// cursor's line number. The marker wears away the message cell it stood on
// in the frame before.
void drawStatusRow(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    auto& message = ed.covers.statusMessage;
    const int worn = ed.state.markerColumn;
    if (worn < Document::lineLength) message[static_cast<std::size_t>(worn - 1)].reset();

    screen.setColor(Colour::normal);
    screen.locate(statusRow, 1);
    screen.printGlyphs(rulerText() + " ");
    screen.setColor(Colour::bright);
    for (int column = 1; column < Document::lineLength; ++column) {
        if (const auto code = message[static_cast<std::size_t>(column - 1)]) {
            screen.locate(statusRow, column);
            screen.printGlyphs(glyph(*code));
        }
    }
    screen.setColor(Colour::marker);
    screen.locate(statusRow, lineModeIndicatorColumn);
    screen.printGlyphs(lineModeIndicator(ed));
    screen.setColor(Colour::normal);
    const PagePlace cursor = ed.state.cursor;
    // The line number takes the marker's colours, and the normal ones in
    // column 80, where no marker shows.
    if (cursor.column < Document::lineLength) {
        screen.setColor(Colour::marker);
        screen.locate(statusRow, cursor.column);
        screen.printGlyphs(glyph(Code::House));
    }
    if (!ed.covers.statusNotice.empty()) {
        screen.setColor(15, 0);
        screen.locate(25, statusNoticeColumn);
        screen.printGlyphs(ed.covers.statusNotice);
        screen.setColor(7, 0);
    }
    char number[16];
    std::snprintf(number, sizeof number, "%2d", cursor.line);
    screen.locate(statusRow, 1);
    screen.printGlyphs(number);
    screen.setColor(Colour::normal);
    ed.state.markerColumn = cursor.column;
}

void showCursorAtPlace(Editor& ed) {
    ed.screen().locate(cursorRow(ed), ed.state.cursor.column);
    ed.screen().showCursor(true);
}

}  // namespace

const std::string& rulerText() {
    static const std::string ruler = buildRuler();
    return ruler;
}

int cursorRow(const Editor& ed) { return ed.state.cursor.line - ed.state.topLine + 1; }

void placeCursor(Editor& ed, int row, int column) { ed.state.cursor = PagePlace{ed.state.topLine + row - 1, column}; }

void showFrom(Editor& ed, int topLine) {
    ed.state.cursor.line += topLine - ed.state.topLine;
    ed.state.topLine = topLine;
    dropCovers(ed);
}

void moveCursorByCode(Editor& ed, std::uint8_t code) {
    int row = cursorRow(ed);
    int column = ed.state.cursor.column;
    switch (code) {
    case Code::Bell: ed.screen().beep(); return;
    case Code::CursorLeft:
        if (column > 1) {
            --column;
        } else if (row > 1) {
            --row;
            column = Document::lineLength;
        }
        break;
    case Code::CursorUp:
        if (row > 1) --row;
        break;
    case Code::CursorDown:
        if (row < viewRows) ++row;
        break;
    default:  // 28, and any character written
        if (column < Document::lineLength) {
            ++column;
        } else if (row < viewRows) {
            ++row;
            column = 1;
        }
    }
    placeCursor(ed, row, column);
}

void drawFrame(Editor& ed) {
    ed.screen().setColor(Colour::normal);
    drawView(ed);
    drawStatusRow(ed);
    showCursorAtPlace(ed);
}

void drawViewAndRuler(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    screen.setColor(Colour::normal);
    screen.clearScreen();
    showRuler(ed);
    drawView(ed);
    showCursorAtPlace(ed);
}

void dropCovers(Editor& ed) { ed.covers = ViewCovers{}; }

void repaintScreen(Editor& ed) {
    dropCovers(ed);
    ed.console.repaintAll();
}

std::string lineModeIndicator(const Editor& ed) {
    switch (ed.state.lineMode) {
    case LineMode::single: return "LIN\xc4";   // LIN─
    case LineMode::doubled: return "LIN\xcd";  // LIN═
    case LineMode::off: break;
    }
    return {};
}

void showRuler(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    ed.covers.statusMessage = {};
    screen.locate(statusRow, 1);
    screen.printGlyphs(rulerText());
    const int foreground = screen.foreground();
    const int background = screen.background();
    screen.setColor(Colour::marker);
    screen.locate(statusRow, lineModeIndicatorColumn);
    screen.printGlyphs(lineModeIndicator(ed));
    screen.setColor(foreground, background);
}

void clearStatusRow(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    screen.locate(statusRow, 1);
    screen.printGlyphs(std::string(79, ' '));
    screen.locate(statusRow, 1);
}

void restoreStatusRow(Editor& ed) {
    showRuler(ed);
    showCursorAtPlace(ed);
}

void showStatusMessage(Editor& ed, int column, std::string_view message) {
    ScreenBuffer& screen = ed.screen();
    screen.beep();
    screen.setColor(Colour::bright);
    screen.locate(statusRow, column);
    screen.printGlyphs(message);
    screen.setColor(Colour::normal);
    showCursorAtPlace(ed);
    for (std::size_t k = 0; k < message.size() && column + static_cast<int>(k) < Document::lineLength; ++k)
        ed.covers.statusMessage[static_cast<std::size_t>(column - 1) + k] = static_cast<std::uint8_t>(message[k]);
}

void showStatusNotice(Editor& ed, std::string_view notice) {
    // Row 25 has room up to column 79; the notice is kept as it is shown.
    ed.covers.statusNotice = cp437::fromUtf8OrQuestionMarks(notice).substr(0, Document::lineLength - statusNoticeColumn);
}

void endStatusNotice(Editor& ed) { ed.covers.statusNotice.clear(); }

void showPutInLastCell(Editor& ed, PagePlace place) {
    const int bottomLine = ed.state.topLine + viewRows - 1;
    if (place.line != bottomLine || place.column != Document::lineLength) return;
    ed.covers.lastCellEcho =
        ViewCovers::LastCellEcho{ed.document.at(place.line, place.column), ed.state.topLine, ed.document.line(bottomLine)};
}

void scrollViewDown(Editor& ed) {
    // Rows 2 to 24 move up: the frame draws each from its new line, and the
    // terminal gets only the cells that changed. What was typed into row 24,
    // column 80 shows at row 23, column 80 now.
    if (ed.state.topLine < lastTopLine) ++ed.state.topLine;
    ed.state.cursor = PagePlace{ed.state.topLine + viewRows - 1, 1};
}
