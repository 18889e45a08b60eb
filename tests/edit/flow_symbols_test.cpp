/*
 * Checks the flow-chart symbol table against a chart written in a compact notation, then draws the
 * symbols through their Alt keys in a Session. fromChart turns each chart row into the bytes the
 * table should hold. drawAt loads a page, sets the view and the cursor, and presses the key; it
 * also checks that the cursor and lastTyped are untouched. withSymbol predicts the page after a
 * draw by writing the table's rows at the expected place, cut at column 80. The last tests press
 * whole key sequences and compare the saved picture file byte by byte, using placed and
 * pictureBytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "edit/flow_symbol_table.h"
#include "platform/cp437.h"
#include "support/session.h"
#include "support/view_check.h"

namespace {

// A row as the symbol chart writes it: "quoted text", [code], [code×n] and
// "then n blanks", separated by blanks.
std::string fromChart(std::string_view chart) {
    // `count` keeps the last number word until "blanks" uses it. Worked example: `[179] then 12
    // blanks then [179]` gives code 179; "then" is skipped; 12 sets count; "blanks" adds 12
    // spaces; then 179 again, 14 bytes in all.
    std::string row;
    int count = 0;
    std::size_t i = 0;
    while (i < chart.size()) {
        if (chart[i] == ' ') {
            ++i;
        } else if (chart[i] == '"') {
            const std::size_t end = chart.find('"', i + 1);
            row += chart.substr(i + 1, end - i - 1);
            i = end + 1;
        } else if (chart[i] == '[') {
            const std::size_t end = chart.find(']', i);
            const std::string inside(chart.substr(i + 1, end - i - 1));
            // "×" takes more than one byte in UTF-8, so the repeat count starts after its full
            // size. "196×12" gives code 196 twelve times.
            const std::size_t times = inside.find("×");
            const int n = times == std::string::npos ? 1 : std::stoi(inside.substr(times + std::string("×").size()));
            // stoi reads the code from the text before "×", or from all of it when there is none.
            // Codes above 127 become negative chars but keep their byte value.
            row.append(static_cast<std::size_t>(n), static_cast<char>(std::stoi(inside.substr(0, times))));
            i = end + 1;
        } else {
            // A bare word runs to the next blank, or to the end when none follows.
            const std::size_t end = std::min(chart.find(' ', i), chart.size());
            const std::string word(chart.substr(i, end - i));
            // Any word other than "blanks" and "then" must be a number, or stoi throws.
            if (word == "blanks")
                row.append(static_cast<std::size_t>(count), ' ');
            else if (word != "then")
                count = std::stoi(word);
            i = end;
        }
    }
    return row;
}

// The symbol chart: key, name, help text, W, H, the lowest cursor column,
// how far left of the cursor the symbol starts, and the rows.
struct ChartSymbol {
    // Combined into a key by KeyCode::extended when compared with the table.
    std::uint8_t scan;
    const char* name;
    const char* label;
    int width, height, lowestColumn, leftOfCursor;
    std::vector<const char*> rows;
};

// The entries are in the order of flowSymbols(), and altKey turns an index into its key: M-1 to
// M-9, then M-0 for REPORT. The left edge of a drawing is the cursor column minus leftOfCursor.
// For START, cursor column 8 puts the edge at column 1, and column 7 would start left of the page.
// Each width matches its row length: [201], twelve 196s and [187] make 14.
const ChartSymbol chart[] = {
    {Scan::Alt1, "START", "Start / End / Stop", 14, 4, 8, 7, {
        R"([201] [196×12] [187])",
        R"([179] then 12 blanks then [179])",
        R"([179] "    START   " [179])",
        R"([200] [196×12] [188])",
    }},
    {Scan::Alt1 + 1, "I/O", "Input / Output", 17, 5, 10, 8, {
        R"("    _____________")",
        R"("   /            /")",
        R"("  /  INPUT     / ")",
        R"(" /   OUTPUT   /  ")",
        R"("/____________/   ")",
    }},
    {Scan::Alt1 + 2, "RHOMBUS", "Decision Box", 9, 9, 5, 4, {
        R"("    " [179])",
        R"("   / " [92])",
        R"("  /   " [92] " ")",
        R"(" / IF  " [92])",
        R"("<       >")",
        R"(" " [92] "     /")",
        R"("  " [92] "   /")",
        R"("   " [92] " /")",
        R"("    " [179] " ")",
    }},
    {Scan::Alt1 + 3, "BOX", "Process Symbol", 18, 5, 10, 9, {
        R"(" " [218] [196×7] [193] [196×7] [191])",
        R"(" " [179] then 15 blanks then [179])",
        R"(" " [179] "    PROCESS    " [179])",
        R"(" " [179] then 15 blanks then [179])",
        R"(" " [192] [196×7] [194] [196×7] [217])",
    }},
    {Scan::Alt1 + 4, "TRAPEZE", "Preparation Symbol", 17, 7, 10, 8, {
        R"("    __________   ")",
        R"("   /          " [92] "  ")",
        R"("  /            " [92] " ")",
        R"(" / PREPARATION  " [92])",
        R"(" " [92] "              /")",
        R"("  " [92] "            / ")",
        R"("   " [92] "__________/  ")",
    }},
    {Scan::Alt1 + 5, "CONSOLE", "Screen I/O", 15, 7, 9, 7, {
        R"("    __________ ")",
        R"("   /          " [179])",
        R"("  /           " [179])",
        R"(" /  CONSOLE   " [179])",
        R"(" " [92] then 12 blanks then [179])",
        R"("  " [92] then 11 blanks then [179])",
        R"("   " [92] "__________" [179])",
    }},
    {Scan::Alt1 + 6, "PERFORM", "Subroutine Symbol", 18, 6, 10, 9, {
        R"(" " [218] [194] [196×13] [194] [191])",
        R"(" " [179×2] "   PERFORM   " [179×2])",
        R"(" " [179×2] then 13 blanks then [179×2])",
        R"(" " [179×2] then 13 blanks then [179×2])",
        R"(" " [179×2] then 13 blanks then [179×2])",
        R"(" " [192] [193] [196×13] [193] [217])",
    }},
    {Scan::Alt1 + 7, "SML BOX", "Connector Symbol", 7, 4, 5, 3, {
        R"([218] [196×2] [193] [196×2] [191])",
        R"([179] then 5 blanks then [179])",
        R"([179] " 1-A " [179])",
        R"([192] [196×5] [217])",
    }},
    {Scan::Alt1 + 8, "DISC", "Disc Input / Output", 8, 9, 5, 4, {
        R"([201] [196×6] [187])",
        R"([195] [196×6] [180])",
        R"([179] then 6 blanks then [179])",
        R"([179] then 6 blanks then [179])",
        R"([179] then 6 blanks then [179])",
        R"([179] then 6 blanks then [179])",
        R"([179] then 6 blanks then [179])",
        R"([179] " DISK " [179])",
        R"([192] [196×6] [217])",
    }},
    {Scan::Alt0, "REPORT", "Document Input  / Output", 13, 7, 8, 6, {
        R"([218] [196×11] [191])",
        R"([179] then 11 blanks then [179])",
        R"([179] then 11 blanks then [179])",
        R"([179] "    REPORT " [179])",
        R"([179] "   " [218] [196×7] [217])",
        R"([179] "   " [179])",
        R"([192] [196×3] [217])",
    }},
};

TEST(FlowSymbolTable, MatchesTheSymbolChartCellByCell) {
    // Entry i of the chart is compared with entry i of the table.
    for (std::size_t i = 0; i < std::size(chart); ++i) {
        const ChartSymbol& want = chart[i];
        const FlowSymbol& symbol = flowSymbols()[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(symbol.key, KeyCode::extended(want.scan));
        EXPECT_EQ(symbol.name, want.name);
        EXPECT_EQ(symbol.label, want.label);
        EXPECT_EQ(symbol.width, want.width);
        // The two height assertions stop the case before rows are indexed with the wrong count.
        ASSERT_EQ(symbol.height(), want.height);
        ASSERT_EQ(want.rows.size(), static_cast<std::size_t>(want.height));
        for (int j = 0; j < want.height; ++j)
            EXPECT_EQ(symbol.rows[static_cast<std::size_t>(j)], fromChart(want.rows[static_cast<std::size_t>(j)]))
                << "row " << j + 1;
    }
}

// Sets the view and the cursor on `page` with the view rows marked, runs the
// keys, and checks that the cursor and lastTyped are as they were.
void drawAt(Session& s, const Page& page, int topLine, int row, int column, const std::string& keys) {
    // Entering first gives an editor whose lines can then be replaced one by one from `page`.
    s.enter();
    for (int n = 1; n <= Document::lineCount; ++n) s.ed.document.setLine(n, page[static_cast<std::size_t>(n - 1)]);
    showFrom(s.ed, topLine);
    // 'q' is a marker: a symbol key must not change lastTyped, and it is compared again after the
    // keys.
    s.ed.state.lastTyped = 'q';
    markView(s);
    s.at(row, column);
    s.press(keys);
    EXPECT_EQ(s.screen().cursorRow(), row);
    EXPECT_EQ(s.screen().cursorColumn(), column);
    EXPECT_EQ(s.ed.state.lastTyped, 'q');
}

// The index plus one, taken modulo 10: 0 to 8 give M-1 to M-9 and 9 gives M-0.
std::string altKey(std::size_t index) { return "M-" + std::to_string((index + 1) % 10); }

// `page` with the symbol's first `rows` rows written from `line` and `left`
// on, cut at column 80.
Page withSymbol(Page page, const FlowSymbol& symbol, int line, int left, int rows) {
    for (int j = 0; j < rows; ++j) {
        const std::string& text = symbol.rows[static_cast<std::size_t>(j)];
        for (std::size_t k = 0; k < text.size() && left + static_cast<int>(k) <= 80; ++k)
            page[static_cast<std::size_t>(line + j - 1)][static_cast<std::size_t>(left - 1) + k] =
                static_cast<std::uint8_t>(text[k]);
    }
    return page;
}

TEST(FlowSymbols, LeftEdgeRefusesOneColumnTooFarLeftAndDrawsAtTheLimit) {
    for (std::size_t i = 0; i < std::size(chart); ++i) {
        const ChartSymbol& c = chart[i];
        SCOPED_TRACE(c.name);
        const Page before = distinctPage();
        {
            // A Session of its own, so the refused try leaves nothing behind for the drawing at
            // the limit.
            Session s;
            drawAt(s, before, 1, 3, c.lowestColumn - 1, altKey(i));
            // One column too far left, the page stays as it was and no beep sounds.
            expectPage(s, before);
            expectView(s);
            EXPECT_EQ(s.screen().beeps(), 0u);
        }
        Session s;
        drawAt(s, before, 1, 3, c.lowestColumn, altKey(i));
        expectPage(s, withSymbol(before, flowSymbols()[i], 3, c.lowestColumn - c.leftOfCursor, c.height));
        expectView(s);
    }
}

struct Placement {
    const char* what;
    std::size_t index;
    int topLine, row, column;
    int left, rowsKept;
};

const Placement placements[] = {
    {"BOX in column 10 fills columns 1-18", 3, 1, 5, 10, 1, 5},
    {"BOX in column 80 keeps its first 10 columns", 3, 1, 5, 80, 71, 5},
    {"SML BOX in column 5 fills columns 2-8", 7, 1, 5, 5, 2, 4},
    {"DISC on line 86 keeps 3 rows", 8, 65, 22, 40, 36, 3},
    {"REPORT at the page's last cell keeps one cut row", 9, 65, 24, 80, 74, 1},
    {"PERFORM from row 24 goes on below the view", 6, 10, 24, 40, 31, 6},
    {"RHOMBUS from the middle of the view", 2, 30, 12, 40, 36, 9},
};

TEST(FlowSymbols, DrawFromTheCursorLineCutAtColumn80AndLine88) {
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.what);
        Session s;
        const Page before = distinctPage();
        drawAt(s, before, p.topLine, p.row, p.column, altKey(p.index));
        // The cursor's page line is topLine + row - 1.
        expectPage(s, withSymbol(before, flowSymbols()[p.index], p.topLine + p.row - 1, p.left, p.rowsKept));
        expectView(s);
    }
}

Page dots() {
    Page page;
    // Every cell is '.', so any cell a drawing leaves alone shows as a dot in the picture below.
    for (Line& line : page) line.fill('.');
    return page;
}

TEST(FlowSymbols, ShortRowsLeaveThePageBesideThem) {
    Session s;
    // RHOMBUS has leftOfCursor 4, so cursor column 5 starts it at column 1. Its rows are shorter
    // than 9, so the dots after them stay, while blanks inside a row overwrite.
    drawAt(s, dots(), 1, 5, 5, "M-3");  // RHOMBUS from column 1
    s.at(5, 40);
    // REPORT has leftOfCursor 6: column 40 starts it at 34.
    s.press("M-0");  // REPORT from column 34
    const char* picture[] = {
        // Lines 4 to 14, columns 1 to 50.
        R"(..................................................)",
        R"(    │............................┌───────────┐....)",
        R"(   / \...........................│           │....)",
        R"(  /   \ .........................│           │....)",
        R"( / IF  \.........................│    REPORT │....)",
        R"(<       >........................│   ┌───────┘....)",
        R"( \     /.........................│   │............)",
        R"(  \   /..........................└───┘............)",
        R"(   \ /............................................)",
        R"(    │ ............................................)",
        R"(..................................................)",
    };
    // fromUtf8 turns the picture's UTF-8 box characters into the page's byte codes.
    for (int n = 4; n <= 14; ++n) EXPECT_EQ(s.line(n, 1, 50), cp437::fromUtf8(picture[n - 4])) << "line " << n;
    // Past column 50 the middle line is untouched: 30 dots up to column 80.
    EXPECT_EQ(s.line(9, 51), std::string(30, '.'));
}

// ---- Pictures drawn from keys, as saved.

// Page lines from `first` on, each a drawn text set at column `column`.
std::map<int, std::string> placed(int first, int column, const std::vector<const char*>& drawn) {
    std::map<int, std::string> lines;
    for (std::size_t k = 0; k < drawn.size(); ++k)
        lines[first + static_cast<int>(k)] = std::string(static_cast<std::size_t>(column - 1), ' ') + cp437::fromUtf8(drawn[k]);
    return lines;
}

TEST(FlowSymbolPictures, FlowChartFromKeys) {
    Session s;
    s.enter();
    s.ed.state.outputFileName = "FLOW.IMG";
    s.at(1, 60);
    // START's left edge is 60 - 7 = 53, the 13th column of the picture, which starts at column 41.
    s.press("M-1");            // START
    s.at(5, 60);
    s.press("M-F6 F5");        // a connector down column 60
    s.at(7, 60);
    s.press("M-3");            // RHOMBUS on it
    s.at(11, 65);
    s.press("M-F5 F6");        // the "no" branch to column 79
    s.at(10, 66);
    s.press("\"no\"");
    s.at(16, 61);
    s.press("\"yes\"");
    s.at(18, 60);
    s.press("M-4");            // BOX
    s.at(24, 60);
    s.press("C-F1 C-F2 C-F2");  // the connector's last line twice more
    // End finishes the picture, which puts FLOW.IMG into the session's files.
    s.press("End");
    EXPECT_EQ(s.files.files["FLOW.IMG"], pictureBytes(placed(1, 41, {
        // Column 41 on; the cursor column 60 is the 20th.
        R"(            ╔────────────╗)",
        R"(            │            │)",
        R"(            │    START   │)",
        R"(            ╚────────────╝)",
        R"(                   │)",
        R"(                   │)",
        R"(                   │)",
        R"(                  / \)",
        R"(                 /   \)",
        R"(                / IF  \  no)",
        R"(               <       >───────────────)",
        R"(                \     /)",
        R"(                 \   /)",
        R"(                  \ /)",
        R"(                   │)",
        R"(                   │yes)",
        R"(                   │)",
        R"(           ┌───────┴───────┐)",
        R"(           │               │)",
        R"(           │    PROCESS    │)",
        R"(           │               │)",
        R"(           └───────┬───────┘)",
        R"(                   │)",
        R"(                   │)",
        R"(                   │)",
        R"(                   │)",
    })));
}

TEST(FlowSymbolPictures, BottomRightCornerCutFromKeys) {
    Session s;
    s.enter();
    s.ed.state.outputFileName = "EDGE.IMG";
    s.press("NPage NPage NPage NPage");  // the view's last page: lines 65 to 88
    ASSERT_EQ(s.ed.state.topLine, 65);
    s.at(16, 80);
    s.press("M-8");            // SML BOX from line 80, cut at column 80
    s.at(24, 40);
    s.press("M-F5 \"=\"");     // line 88, columns 40 to 79
    s.at(22, 78);
    s.press("M-9");            // DISC from line 86, cut at line 88
    s.at(24, 8);
    s.press("M-0");            // REPORT on line 88: its first row only
    s.press("End");
    EXPECT_EQ(s.files.files["EDGE.IMG"], pictureBytes(placed(80, 1, {
        //          1         2         3         4         5         6         7         8
        // 12345678901234567890123456789012345678901234567890123456789012345678901234567890
        R"(                                                                            ┌──┴)",
        R"(                                                                            │)",
        R"(                                                                            │ 1-)",
        R"(                                                                            └───)",
        R"()",
        R"()",
        R"(                                                                         ╔──────)",
        R"(                                                                         ├──────)",
        R"( ┌───────────┐                         ==================================│)",
    })));
}

}  // namespace
