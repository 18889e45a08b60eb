/*
 * Table cases check the editor's line functions (erase, copy, insert, delete, paste and clear
 * lines) and its row and column fills. Each case runs its keys at a view position through runAt.
 * The expected page is built from the page before by applying the case's changed ranges, then
 * compared with the page and the view. Further tests check that the fill character comes from the
 * key after RPT ROW or RPT COL. Others check that the one-line clipboard in lineBuffer lasts
 * across keys, block mode, a page clear and a second picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session.h"
#include "support/view_check.h"

namespace {

// Sets the view and the cursor on a distinct page with the view rows marked,
// runs the keys and checks that the cursor is back where it was.
Page runAt(Session& s, int topLine, int row, int column, const char* keys) {
    // Returns the page from before the keys, so the caller can derive the expected page from it.
    s.enter();
    const Page before = fillDistinct(s);
    showFrom(s.ed, topLine);
    markView(s);
    s.at(row, column);
    s.press(keys);
    EXPECT_EQ(s.screen().cursorRow(), row);
    EXPECT_EQ(s.screen().cursorColumn(), column);
    EXPECT_TRUE(s.screen().cursorVisible());
    return before;
}

Line lineOf(std::string_view text) {
    // The text is copied from column 1, and the rest of the line stays blank.
    Line line = Document::blankLine();
    std::copy(text.begin(), text.end(), line.begin());
    return line;
}

// ---- Functions that move, copy or blank whole lines.

constexpr int blanks = 0;

// Lines first to last now hold the old lines from `from` on (or blanks).
struct Lines {
    int first;
    int last;
    int from;
};

struct LineCase {
    const char* what;
    const char* keys;
    int topLine, row, column;
    std::vector<Lines> changed;  // every line not named keeps its content
    // The default 0 means lineBuffer is left as a new Session has it.
    int cutFrom = 0;  // the old line in lineBuffer before the key; 0: blanks
};

const LineCase lineCases[] = {
    {"ERA LIN", "M-F3", 10, 5, 30, {{14, 14, blanks}}},
    {"ERA LIN on row 24", "M-F3", 10, 24, 30, {{33, 33, blanks}}},

    {"CPY ROW", "M-F7", 10, 5, 30, {{14, 14, 13}}},
    {"CPY ROW from the line above the view", "M-F7", 10, 1, 1, {{10, 10, 9}}},
    {"CPY ROW on line 1 has no line above", "M-F7", 1, 1, 80, {{1, 1, blanks}}},
    {"CPY ROW on row 24", "M-F7", 10, 24, 80, {{33, 33, 32}}},

    {"INS LIN", "M-F9", 10, 5, 30, {{14, 14, blanks}, {15, 88, 14}}},
    {"INS LIN on line 1", "M-F9", 1, 1, 1, {{1, 1, blanks}, {2, 88, 1}}},
    {"INS LIN on line 88", "M-F9", 65, 24, 40, {{88, 88, blanks}}},

    {"DEL LIN", "M-F10", 10, 5, 30, {{14, 87, 15}, {88, 88, blanks}}},
    {"DEL LIN on row 24", "M-F10", 10, 24, 1, {{33, 87, 34}, {88, 88, blanks}}},
    {"DEL LIN on line 88", "M-F10", 65, 24, 40, {{88, 88, blanks}}},

    {"PASTE with nothing cut", "C-F2", 10, 5, 30, {{14, 14, blanks}, {15, 88, 14}}},
    {"PASTE", "C-F2", 10, 5, 30, {{14, 14, 40}, {15, 88, 14}}, 40},
    {"PASTE on line 88", "C-F2", 65, 24, 40, {{88, 88, 3}}, 3},

    {"CLS TOP", "M-F1", 10, 5, 30, {{10, 14, blanks}}},
    {"CLS TOP on row 1", "M-F1", 10, 1, 30, {{10, 10, blanks}}},
    {"CLS TOP on row 24", "M-F1", 10, 24, 30, {{10, 33, blanks}}},

    {"CLS BOT", "M-F2", 10, 5, 30, {{14, 33, blanks}}},
    {"CLS BOT on row 1", "M-F2", 10, 1, 30, {{10, 33, blanks}}},
    {"CLS BOT on row 24", "M-F2", 10, 24, 30, {{33, 33, blanks}}},

    {"CUT", "C-F1", 10, 5, 30, {}},
};

TEST(LineFunctions, ChangeTheirLinesAndRewriteOnlyWhatChanged) {
    for (const LineCase& c : lineCases) {
        SCOPED_TRACE(c.what);
        Session s;
        if (c.cutFrom) s.ed.state.lineBuffer = distinctPage()[static_cast<std::size_t>(c.cutFrom - 1)];
        const Page before = runAt(s, c.topLine, c.row, c.column, c.keys);
        Page expected = before;
        for (const Lines& l : c.changed)
            for (int n = l.first; n <= l.last; ++n)
                expected[static_cast<std::size_t>(n - 1)] =
                    l.from == blanks ? Document::blankLine() : before[static_cast<std::size_t>(l.from + n - l.first - 1)];
        expectPage(s, expected);
        expectView(s);
        EXPECT_EQ(s.ed.state.topLine, c.topLine);
    }
}

// ---- Functions that change cells of one row or one column.

constexpr int fromLeft = -1;

struct CellCase {
    const char* what;
    const char* keys;
    int topLine, row, column;
    int firstLine, lastLine, firstColumn, lastColumn;  // the cells that change
    int code;  // what they become, or fromLeft: the old character left of each
    unsigned beeps = 0;
};

const CellCase cellCases[] = {
    {"RPT ROW", "M-F5 \"x\"", 10, 5, 20, 14, 14, 20, 79, 'x'},
    {"RPT ROW in column 1", "M-F5 \"x\"", 10, 5, 1, 14, 14, 1, 79, 'x'},
    {"RPT ROW in column 80", "M-F5 \"x\"", 10, 5, 80, 14, 14, 80, 79, 'x'},
    {"RPT ROW on row 24", "M-F5 \"x\"", 10, 24, 70, 33, 33, 70, 79, 'x'},

    {"RPT COL", "M-F6 \"x\"", 10, 5, 20, 14, 33, 20, 20, 'x'},
    {"RPT COL on row 24", "M-F6 \"x\"", 10, 24, 20, 33, 33, 20, 20, 'x'},
    {"RPT COL in column 80 of row 24", "M-F6 \"x\"", 10, 24, 80, 33, 33, 80, 80, 'x'},
    {"RPT COL at the page's end", "M-F6 \"x\"", 65, 1, 1, 65, 88, 1, 1, 'x'},

    {"CPY COL above and below the cursor", "M-F8", 10, 5, 20, 10, 33, 20, 20, fromLeft},
    {"CPY COL in column 80", "M-F8", 10, 24, 80, 10, 33, 80, 80, fromLeft},
    // Column 1 has nothing to its left: a refusal, a beep and no change.
    {"CPY COL in column 1", "M-F8", 10, 5, 1, 10, 33, 1, 0, fromLeft, 1},
};

TEST(LineFunctions, ChangeTheirCellsAndRewriteOnlyWhatChanged) {
    for (const CellCase& c : cellCases) {
        SCOPED_TRACE(c.what);
        Session s;
        const Page before = runAt(s, c.topLine, c.row, c.column, c.keys);
        Page expected = before;
        for (int n = c.firstLine; n <= c.lastLine; ++n)
            for (int col = c.firstColumn; col <= c.lastColumn; ++col)
                expected[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(col - 1)] =
                    c.code == fromLeft ? before[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(col - 2)]
                                       : static_cast<std::uint8_t>(c.code);
        expectPage(s, expected);
        expectView(s);
        EXPECT_EQ(s.screen().beeps(), c.beeps);
    }
}

// The next key chooses the fill character of RPT ROW and RPT COL; G MODE is
// on throughout and changes none of them.
TEST(LineFunctions, FillCharacterComesFromTheNextKey) {
    // Marks keys that choose no fill character: the function then changes nothing at all.
    constexpr int none = -1;
    const struct {
        const char* key;
        int code;
    } fills[] = {
        {"\"x\"", 'x'}, {"F1", 169},   {"F6", 196},      {"S-F10", 197}, {"S-F7", 223},
        {"Escape", 27}, {"Enter", 13}, {"C-b", 2},       {"chr:255", 255},
        {"Up", none},   {"M-F5", none}, {"C-F1", none},
    };
    for (const char* function : {"M-F5", "M-F6"}) {
        for (const auto& fill : fills) {
            SCOPED_TRACE(std::string(function) + " " + fill.key);
            Session s;
            const std::string keys = "C-F10 " + std::string(function) + " " + fill.key;
            const Page before = runAt(s, 1, 3, 7, keys.c_str());
            ASSERT_TRUE(s.ed.state.graphicMode);
            if (fill.code == none) {
                expectPage(s, before);
                expectView(s);
            } else {
                EXPECT_EQ(s.ed.document.at(3, 7), fill.code);
                EXPECT_EQ(s.screen().cell(3, 7).code, fill.code);
            }
        }
    }
}

TEST(LineFunctions, FillKeyIsAwaitedWithoutAPrompt) {
    for (const char* function : {"M-F5", "M-F6"}) {
        SCOPED_TRACE(function);
        Session s;
        const Page before = runAt(s, 1, 3, 7, function);  // the keys run out in the wait
        // The console is waited on twice, and the page and the view are unchanged, so nothing is
        // written while the fill key is awaited.
        EXPECT_EQ(s.console.waits(), 2u);
        expectPage(s, before);
        expectView(s);
    }
}

// ---- The one-line clipboard over several keys.

TEST(Clipboard, CutWorksInBlockModeAndPastesAnyNumberOfTimes) {
    Session s;
    s.enter();
    const Page before = fillDistinct(s);
    s.ed.state.blockMode = true;
    s.at(3, 1);
    s.press("C-F1 C-F2");  // PASTE is shut off in block mode
    EXPECT_EQ(s.ed.state.lineBuffer, before[2]);
    expectPage(s, before);

    s.ed.state.blockMode = false;
    s.at(10, 5);
    s.press("C-F2 C-F2");
    Page expected = before;
    expected[9] = before[2];
    expected[10] = before[2];
    for (int n = 12; n <= 88; ++n) expected[static_cast<std::size_t>(n - 1)] = before[static_cast<std::size_t>(n - 3)];
    expectPage(s, expected);
    EXPECT_EQ(s.ed.state.lineBuffer, before[2]);
}

TEST(Clipboard, CutLineOutlivesThePageClearAndTheTitleScreen) {
    Session s;
    s.runProgramWith(R"(
        Enter "ONE" Enter Enter      # a new picture ONE
        "keep me" C-F1               # cut line 1
        ext:255 C-F2                 # page clear, then paste at line 1
        End
        Enter "TWO" Enter Enter      # the next picture
        Down C-F2 End                # paste at line 2
    )");
    EXPECT_EQ(s.files.files["ONE.IMG"], pictureBytes({{1, "keep me"}}));
    EXPECT_EQ(s.files.files["TWO.IMG"], pictureBytes({{2, "keep me"}}));
    EXPECT_EQ(s.ed.state.lineBuffer, lineOf("keep me"));
}

}  // namespace
