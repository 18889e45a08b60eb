#include "edit/search.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/editor.h"
#include "core/line_reader.h"
#include "core/view.h"

namespace {

// The longest search text the prompt on row 25 takes.
constexpr int searchTextWidth = 60;

struct Match {
    int line;
    int column;
};

// The first byte-exact occurrence of `text` that starts on `fromLine` at
// `fromColumn` or later, or on a later line from column 1. A column past 80
// leaves nothing of `fromLine` to search.
std::optional<Match> findBelow(const Document& document, const std::string& text, int fromLine, int fromColumn) {
    for (int line = fromLine; line <= Document::lineCount; ++line) {
        const int start = line == fromLine ? fromColumn : 1;
        if (start > Document::lineLength) continue;
        const std::size_t at = document.text(line).find(text, static_cast<std::size_t>(start - 1));
        if (at != std::string::npos) return Match{line, static_cast<int>(at) + 1};
    }
    return std::nullopt;
}

// The cells of the view's rows, to tell whether an entry on row 25 wrote there.
std::vector<Cell> viewCells(const ScreenBuffer& screen) {
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(viewRows) * ScreenBuffer::columns);
    for (int row = 1; row <= viewRows; ++row)
        for (int column = 1; column <= ScreenBuffer::columns; ++column) cells.push_back(screen.cell(row, column));
    return cells;
}

// Asks for the search text on row 25. True when the echo wrote on the view:
// codes 30 and 31 move the cursor off row 25, and what is echoed after them
// (even when a Backspace takes them out of the text again) lands there.
bool askForText(Editor& ed) {
    const std::vector<Cell> before = viewCells(ed.screen());
    clearStatusRow(ed);
    ed.screen().printText("Search : ");
    ed.state.searchText = readLine(ed, LineReading::text(searchTextWidth)).text;
    return viewCells(ed.screen()) != before;
}

// Takes the question off row 25, and the echo off the view where it went there.
void putViewBack(Editor& ed, bool echoOnView) {
    if (echoOnView)
        redrawScreen(ed);
    else
        showRuler(ed);
}

}  // namespace

void searchForward(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    const int row = screen.cursorRow();
    const int column = screen.cursorColumn();
    const int startLine = ed.cursorLine();
    const bool echoOnView = ed.state.searchText.empty() && askForText(ed);

    const std::optional<Match> match = findBelow(ed.document, ed.state.searchText, startLine, column + 1);
    if (!match) {
        screen.beep();
        ed.state.searchText.clear();
        putViewBack(ed, echoOnView);
        screen.locate(row, column);
    } else if (match->line <= ed.state.topLine + viewRows - 1) {
        putViewBack(ed, echoOnView);
        screen.locate(match->line - ed.state.topLine + 1, match->column);
    } else {
        // The found line becomes the top row, except near the end of the
        // page, where the last screenful shows and the cursor sits lower.
        ed.state.topLine = std::min(match->line, lastTopLine);
        screen.locate(match->line - ed.state.topLine + 1, match->column);
        redrawScreen(ed);
    }
    screen.showCursor(true);
}

void searchNew(Editor& ed) {
    ed.state.searchText.clear();
    searchForward(ed);
}
