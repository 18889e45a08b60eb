#include "edit/line_functions.h"

#include <cstdint>
#include <optional>

#include "core/editor.h"
#include "core/view.h"
#include "graphics/graphic_keys.h"  // a graphic key gives its character as the fill character

namespace {

// The page line shown on the last screen row.
int lastShownLine(const Editor& ed) { return ed.state.topLine + viewRows - 1; }

void blankLines(Editor& ed, int first, int last) {
    for (int n = first; n <= last; ++n) ed.document.setLine(n, Document::blankLine());
}

// The fill character of RPT ROW and RPT COL, from the next key: a typed
// character as it is (no G MODE, control codes too), a graphic key's fill
// character, or none for any other extended key.
std::optional<std::uint8_t> chooseFillCharacter(Editor& ed) {
    const KeyCode key = ed.waitKey();
    if (!key.isExtended()) return key.character;
    return graphicKeyCharacter(key);
}

}  // namespace

void clsTop(Editor& ed) {
    blankLines(ed, ed.state.topLine, ed.state.cursor.line);
    dropCovers(ed);
}

void clsBot(Editor& ed) {
    blankLines(ed, ed.state.cursor.line, lastShownLine(ed));
    dropCovers(ed);
}

void eraLin(Editor& ed) {
    blankLines(ed, ed.state.cursor.line, ed.state.cursor.line);
}

void rptRow(Editor& ed) {
    const auto fill = chooseFillCharacter(ed);
    if (!fill) return;
    // Column 80 keeps its character.
    for (int column = ed.state.cursor.column; column < Document::lineLength; ++column)
        ed.document.set(ed.state.cursor.line, column, *fill);
}

void rptCol(Editor& ed) {
    const auto fill = chooseFillCharacter(ed);
    if (!fill) return;
    const int column = ed.state.cursor.column;
    for (int n = ed.state.cursor.line; n <= lastShownLine(ed); ++n) ed.document.set(n, column, *fill);
}

void cpyRow(Editor& ed) {
    const int line = ed.state.cursor.line;
    ed.document.setLine(line, line == 1 ? Document::blankLine() : ed.document.line(line - 1));
}

void cpyCol(Editor& ed) {
    const int column = ed.state.cursor.column;
    // Column 1 has no column to copy from: refused like any other key that
    // cannot act, with a beep and no change.
    if (column == 1) {
        ed.screen().beep();
        return;
    }
    for (int n = ed.state.topLine; n <= lastShownLine(ed); ++n)
        ed.document.set(n, column, ed.document.at(n, column - 1));
}

void insLin(Editor& ed) {
    openLine(ed, ed.state.cursor.line);
    ed.document.setLine(ed.state.cursor.line, Document::blankLine());
}

void delLin(Editor& ed) {
    closeLine(ed, ed.state.cursor.line);
}

void cut(Editor& ed) { ed.state.lineBuffer = ed.document.line(ed.state.cursor.line); }

void paste(Editor& ed) {
    openLine(ed, ed.state.cursor.line);
    ed.document.setLine(ed.state.cursor.line, ed.state.lineBuffer);
}

void openLine(Editor& ed, int d) {
    for (int k = Document::lineCount; k > d; --k) ed.document.setLine(k, ed.document.line(k - 1));
}

void closeLine(Editor& ed, int d) {
    for (int k = d; k < Document::lineCount; ++k) ed.document.setLine(k, ed.document.line(k + 1));
    ed.document.setLine(Document::lineCount, Document::blankLine());
}
