#include "support/view_check.h"

#include <gtest/gtest.h>

#include <string>

#include "core/editor_state.h"

Page distinctPage() {
    Page page;
    for (std::size_t n = 1; n <= page.size(); ++n)
        for (std::size_t c = 1; c <= page[n - 1].size(); ++c)
            page[n - 1][c - 1] = static_cast<std::uint8_t>(33 + (n * 5 + c) % 90);
    return page;
}

Page fillDistinct(Session& s) {
    const Page page = distinctPage();
    for (int n = 1; n <= Document::lineCount; ++n) s.ed.document.setLine(n, page[static_cast<std::size_t>(n - 1)]);
    return page;
}

void markView(Session& s) {
    for (int row = 1; row <= viewRows; ++row) {
        s.screen().locate(row, 1);
        s.screen().printGlyphs(std::string(80, untouched));
    }
}

namespace {

bool rewrites(Redrawn what, int row, int column, int cursorRow, int cursorColumn) {
    switch (what) {
    case Redrawn::nothing: return false;
    case Redrawn::cursorRow: return row == cursorRow;
    case Redrawn::fromCursorRow: return row >= cursorRow;
    case Redrawn::cursorColumn: return column == cursorColumn;
    case Redrawn::wholeScreen: return true;
    }
    return false;
}

}  // namespace

void expectView(Session& s, Redrawn what, int row, int column) {
    for (int r = 1; r <= viewRows; ++r) {
        const int line = s.ed.state.topLine + r - 1;
        std::string expected;
        for (int c = 1; c <= 80; ++c) {
            if (r == viewRows && c == 80 && rewrites(what, r, c, row, column))
                expected += ' ';  // rewritten blank: the view never shows it
            else if (rewrites(what, r, c, row, column))
                expected += static_cast<char>(s.ed.document.at(line, c));
            else if (what == Redrawn::wholeScreen)
                expected += ' ';
            else
                expected += untouched;
        }
        EXPECT_EQ(s.row(r), expected) << "screen row " << r;
    }
}

void expectPage(Session& s, const Page& expected) {
    for (int n = 1; n <= Document::lineCount; ++n)
        if (s.ed.document.line(n) != expected[static_cast<std::size_t>(n - 1)])
            ADD_FAILURE() << "page line " << n << " is\n  \"" << s.line(n) << "\"\nnot\n  \""
                          << std::string(expected[static_cast<std::size_t>(n - 1)].begin(),
                                         expected[static_cast<std::size_t>(n - 1)].end())
                          << "\"";
}
