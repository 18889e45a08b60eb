/*
 * Fills a session's page with a pattern whose neighbouring cells differ and marks the screen rows,
 * so checks can spot cells not drawn from the page.
 */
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

void expectView(Session& s) {
    for (int r = 1; r <= viewRows; ++r) {
        const int line = s.ed.state.topLine + r - 1;
        const std::string expected = r < viewRows ? s.line(line) : s.line(line, 1, 79) + " ";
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
