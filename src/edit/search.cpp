#include "edit/search.h"

#include <algorithm>
#include <optional>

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

// Asks for the search text on row 25. Codes 30 and 31 move the echo off
// row 25 onto the view; the frame after the key draws the view again.
void askForText(Editor& ed) {
    clearStatusRow(ed);
    ed.screen().printText("Search : ");
    ed.state.searchText = readLine(ed, LineReading::text(searchTextWidth)).text;
}

}  // namespace

void searchForward(Editor& ed) {
    const PagePlace from = ed.state.cursor;
    if (ed.state.searchText.empty()) askForText(ed);
    showRuler(ed);

    const std::optional<Match> match = findBelow(ed.document, ed.state.searchText, from.line, from.column + 1);
    if (!match) {
        ed.screen().beep();
        ed.state.searchText.clear();
        return;
    }
    // A line below the view becomes the top row, except near the end of
    // the page, where the last screenful shows and the cursor sits lower.
    if (match->line > ed.state.topLine + viewRows - 1) showFrom(ed, std::min(match->line, lastTopLine));
    ed.state.cursor = PagePlace{match->line, match->column};
}

void searchNew(Editor& ed) {
    ed.state.searchText.clear();
    searchForward(ed);
}
