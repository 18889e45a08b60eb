#include "help/help_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/view.h"
#include "platform/cp437.h"
#include "support/key_names.h"
#include "support/session.h"
#include "support/view_check.h"

namespace {

// A text as the screen shows it: place, colours and the UTF-8 pictures of
// its characters.
struct Shown {
    int row;
    int column;
    int foreground;
    int background;
    const char* text;
};
using Screen = std::vector<Shown>;

const Screen morePrompt{{25, 1, 15, 0, "Press any Key to continue Help and ESC to return back to editing ...  "}};
const Screen lastPrompt{{25, 1, 15, 0, "Hit any key to continue editing .... "}};

const Screen mainPage{
    {1, 1, 15, 1, "H E L P"},
    {1, 34, 0, 7, "V e l l o r a "},
    {1, 48, 7, 0, " "},
    {1, 49, 15, 1, "A Graphics Editor"},
    {1, 66, 15, 0, " by "},
    {1, 70, 0, 7, "M/s V O R N"},
    {4, 3, 15, 0, "Function Keys when pressed with ... "},
    {6, 5, 15, 0, "ALT"},
    {6, 8, 7, 0, "      Key  -  Supports all Editing Functions ( Refer  Help 2 )"},
    {7, 5, 7, 0, "              -  with Numbers draws Flow Charts  ( Refer  Help 3 )"},
    {9, 5, 15, 0, "CTRL"},
    {9, 9, 7, 0, "     Key  -  Block Operations and Bar Charting    (  Help 1 )"},
    {11, 5, 15, 0, "SHIFT"},
    {11, 10, 7, 0, "    Key  -  Generates Graphic Characters   ( Refer  Help 1 )"},
    {13, 5, 15, 0, "UNSHIFT"},
    {13, 12, 7, 0, "  Key  -  Generates Graphic Characters   ( Refer  Help 1 )"},
    {15, 3, 15, 0, "Other Editing Keys "},
    {15, 33, 15, 0, "Cursor Handling "},
    {17, 4, 15, 0, "INS"}, {17, 7, 7, 0, " Key    - Inserts Chr"},
    {17, 35, 15, 0, "ARROW "}, {17, 41, 7, 0, " Keys  - Move Cursor Rt,Lt,Up & Dn"},
    {18, 4, 15, 0, "DEL"}, {18, 7, 7, 0, " Key    - Deletes Chr"},
    {18, 35, 15, 0, "ALT-ARROW "}, {18, 45, 7, 0, "   - Screen Rt,Lt,Up & Dn edges"},
    {19, 4, 15, 0, "CTRL-HOME"}, {19, 13, 7, 0, "  - Help"},
    {19, 35, 15, 0, "PG UP/DN"}, {19, 43, 7, 0, "     - Previous / Next Pages"},
    {20, 4, 15, 0, "CTRL-PrtSc"}, {20, 14, 7, 0, " - Prints the Text"},
    {20, 35, 15, 0, "ALT-PG UP/DN"}, {20, 47, 7, 0, " - Tab / Text End"},
    {21, 4, 15, 0, "ESC"}, {21, 7, 7, 0, " Key    - Quit without Save"},
    {21, 35, 15, 0, "HOME"}, {21, 39, 7, 0, " Key     - Home of Current Screen"},
    {22, 4, 15, 0, "END"}, {22, 7, 7, 0, " Key    - Save and Exit"},
    {22, 35, 15, 0, "ALT-HOME"}, {22, 43, 7, 0, "     - To First Screen of Text"},
    {23, 4, 15, 0, "CRTL-END"}, {23, 12, 7, 0, "   - Save and Continue"},
    {23, 35, 15, 0, "ALT-END"}, {23, 42, 7, 0, "      - To End of Text"},
};

Screen titleRow(const char* heading) {
    return {
        {1, 1, 15, 0, heading},
        {1, 36, 0, 7, "V e l l o r a  "},
        {1, 51, 15, 1, "Graphics Editor"},
        {1, 66, 7, 0, " by "},
        {1, 70, 0, 15, "M/s V O R N"},
    };
}

// Page 1 as printed: 220 (▄) under Shift-F7, 223 (▀) under Shift-F8, PASTE
// on Ctrl-F1 and CUT on Ctrl-F2.
const Screen page1{
    {3, 1, 15, 0, "         Unshift                     Shift                       CTRL"},
    {5, 1, 7, 0, "  ┌─────────┬─────────┐      ┌─────────┬─────────┐      ┌─────────┬─────────┐"},
    {6, 1, 7, 0, "F1│    ┌    │    ┐    │F2  F1│    ╔    │    ╗    │F2  F1│  PASTE  │   CUT   │F2"},
    {7, 1, 7, 0, "  ├─────────┼─────────┤      ├─────────┼─────────┤      ├─────────┼─────────┤"},
    {8, 1, 7, 0, "F3│    └    │    ┘    │F4  F3│    ╚    │    ╝    │F4  F3│  B MODE │  B MARK │F4"},
    {9, 1, 7, 0, "  ├─────────┼─────────┤      ├─────────┼─────────┤      ├─────────┼─────────┤"},
    {10, 1, 7, 0, "F5│    │    │    ─    │F6  F5│    ▌    │    ▐    │F6  F5│ B ERASE │  B COPY │F6"},
    {11, 1, 7, 0, "  ├─────────┼─────────┤      ├─────────┼─────────┤      ├─────────┼─────────┤"},
    {12, 1, 7, 0, "F7│    ├    │    ┤    │F8  F7│    ▄    │    ▀    │F8  F7│  B MOVE │ CHART V │F8"},
    {13, 1, 7, 0, "  ├─────────┼─────────┤      ├─────────┼─────────┤      ├─────────┼─────────┤"},
    {14, 1, 7, 0, "F9│    ┴    │    ┬    │F0  F9│    █    │    ┼    │F0  F9│  CHART  │  G MODE │F0"},
    {15, 1, 7, 0, "  └─────────┴─────────┘      └─────────┴─────────┘      └─────────┴─────────┘"},
    {17, 1, 15, 0, "Unshift and Shift"}, {17, 18, 7, 0, "   -  Generate the graphic Characters"},
    {19, 1, 15, 0, "PASTE"}, {19, 6, 7, 0, "    -  Inserts the already cut Line of Text"},
    {20, 1, 15, 0, "CUT"}, {20, 4, 7, 0, "      -  Cuts a Line of Text for PASTING"},
    {21, 1, 15, 0, "G MODE "}, {21, 8, 7, 0, "  -  Toggles Graphic Characters generation mode"},
    {22, 1, 15, 0, "CHART , CHART V ..."}, {22, 20, 7, 0, "  Draw Bar Chart, View Chart Parameters  (C for Chart Help)"},
    {23, 1, 15, 0, "B MODE, MARKS, ERASE, COPY, MOVE ... "}, {23, 38, 7, 0, "Block operations (B for Block Help)"},
};

const Screen blockPanel{
    {17, 1, 15, 0, "Block Features   "},
    {17, 18, 7, 0, "B MODE, B MARK, B ERASE, B COPY,B MOVE    "},
    {19, 1, 7, 0, "  The Block mode has to be set before you mark or perform any of the Block     "},
    {20, 1, 7, 0, "  Operations.  The Block mode is set by using the CTRL and F3 keys.  Block     "},
    {21, 1, 7, 0, "  is defined using CTRL and F4 keys.  Any two points can be defined as the     "},
    {22, 1, 7, 0, "  Block beginning and end.  The Rectangle covered by the two points is taken   "},
    {23, 1, 7, 0, "  as the Block. Invalid Block usage causes a BEEP. Max Block size is 48 Rows  "},
};

const Screen chartPanel{
    {17, 1, 15, 0, "Bar Chart Features   "},
    {17, 22, 7, 0, "CHART, CHART V    Drawing and Viewing"},
    {19, 1, 7, 0, "  The default value for the origin are taken as the current Row and Column.    "},
    {20, 1, 7, 0, "  Values for the X and Y Axes are accepted based on the availabilty of space.  "},
    {21, 1, 7, 0, "  You can quit without drawing the Chart by entering 0 for No of parameters.   "},
    {22, 1, 7, 0, "  You can View the parameters of the last drawn Chart by pressing CTRL - F8.   "},
    {23, 1, 7, 0, "  During Parameters entry Zero values are not accepted. Two decimals supported"},
};

const Screen page2{
    {3, 1, 15, 0, "                                      Alt"},
    {5, 1, 7, 0, "                             ┌─────────┬─────────┐"},
    {6, 1, 7, 0, " Clears top Half screen    F1│ CLS TOP │ CLS BOT │F2  Clears bottom half scrn"},
    {7, 1, 7, 0, "                             ├─────────┼─────────┤"},
    {8, 1, 7, 0, " Fills Line with Spaces    F3│ ERA LIN │ RPT CHR │F4  Repeats previous Chr"},
    {9, 1, 7, 0, "                             ├─────────┼─────────┤"},
    {10, 1, 7, 0, " Repeats Chr over a Row    F5│ RPT ROW │ RPT COL │F6  Repeats a Chr over Column"},
    {11, 1, 7, 0, "                             ├─────────┼─────────┤"},
    {12, 1, 7, 0, " Copy previous Row         F7│ CPY ROW │ CPY COL │F8  Copy previous Column"},
    {13, 1, 7, 0, "                             ├─────────┼─────────┤ "},
    {14, 1, 7, 0, " Inserts a Line            F9│ INS LIN │ DEL LIN │F0  Deletes a Line"},
    {15, 1, 7, 0, "                             └─────────┴─────────┘"},
    {17, 1, 15, 0, "All Operations are with respect"},
    {18, 1, 15, 0, "to Current Cursor Position"},
    // The print help, framed by full blocks in columns 35 to 78, rows 17 to 24.
    {17, 35, 7, 0, "████████████████████████████████████████████"},
    {18, 35, 7, 0, "█"}, {18, 78, 7, 0, "█"},
    {19, 35, 7, 0, "█"}, {19, 78, 7, 0, "█"},
    {20, 35, 7, 0, "█"}, {20, 78, 7, 0, "█"},
    {21, 35, 7, 0, "█"}, {21, 78, 7, 0, "█"},
    {22, 35, 7, 0, "█"}, {22, 78, 7, 0, "█"},
    {23, 35, 7, 0, "█"}, {23, 78, 7, 0, "█"},
    {24, 35, 7, 0, "████████████████████████████████████████████"},
    {18, 37, 15, 0, "Print Help "},
    {18, 48, 7, 0, "  Special Effects"},
    {20, 37, 15, 0, "#"}, {20, 38, 7, 0, "  Bold"},
    {21, 37, 15, 0, "%"}, {21, 38, 7, 0, "  Underline"},
    {20, 63, 15, 0, "&"}, {20, 64, 7, 0, "  Double Width"},
    {21, 63, 15, 0, "$"}, {21, 64, 7, 0, "  Italics"},
    {23, 37, 15, 0, "Use the same symbol for Start and Stop"},
};

const Screen page3{
    {5, 1, 15, 0, "                                      Alt"},
    {7, 1, 7, 0, "                             ┌─────────┬─────────┐"},
    {8, 1, 7, 0, " Start / End / Stop        1 │  START  │   I/O   │ 2  Input / Output"},
    {9, 1, 7, 0, "                             ├─────────┼─────────┤"},
    {10, 1, 7, 0, " Decision Box              3 │ RHOMBUS │   BOX   │ 4  Process Symbol"},
    {11, 1, 7, 0, "                             ├─────────┼─────────┤"},
    {12, 1, 7, 0, " Preparation Symbol        5 │ TRAPEZE │ CONSOLE │ 6  Screen I/O"},
    {13, 1, 7, 0, "                             ├─────────┼─────────┤"},
    {14, 1, 7, 0, " Subroutine Symbol         7 │ PERFORM │ SML BOX │ 8  Connector Symbol"},
    {15, 1, 7, 0, "                             ├─────────┼─────────┤ "},
    {16, 1, 7, 0, " Disc Input / Output       9 │  DISC   │  REPORT │ 0  Document Input  / Output"},
    {17, 1, 7, 0, "                             └─────────┴─────────┘"},
    {22, 1, 15, 0, "            Flow Chart Symbols"},
};

// Checks every cell of the screen against the layers written in turn on a
// blank screen (7 on 0), naming the first cells that differ.
void expectScreen(Session& s, const std::vector<Screen>& layers, const std::string& when) {
    Cell expected[25][80];
    for (auto& row : expected)
        for (Cell& cell : row) cell = Cell{' ', 7, 0};
    for (const Screen& layer : layers) {
        for (const Shown& shown : layer) {
            const std::string codes = cp437::fromUtf8(shown.text);
            for (std::size_t k = 0; k < codes.size(); ++k)
                expected[shown.row - 1][shown.column - 1 + static_cast<int>(k)] =
                    Cell{static_cast<std::uint8_t>(codes[k]), static_cast<std::uint8_t>(shown.foreground),
                         static_cast<std::uint8_t>(shown.background)};
        }
    }
    int wrong = 0;
    for (int r = 1; r <= 25 && wrong < 5; ++r) {
        for (int c = 1; c <= 80 && wrong < 5; ++c) {
            const Cell want = expected[r - 1][c - 1];
            const Cell got = s.screen().cell(r, c);
            if (got == want) continue;
            ++wrong;
            ADD_FAILURE() << when << ": cell " << r << "," << c << " holds " << int(got.code) << " in "
                          << int(got.foreground) << " on " << int(got.background) << ", not " << int(want.code)
                          << " in " << int(want.foreground) << " on " << int(want.background) << "\n  row: \""
                          << s.row(r) << "\"";
        }
    }
}

// A session in the editor with "picture" on the first line of the page.
void enterWithPicture(Session& s) {
    s.put(1, 1, "picture");
    s.enter();
}

TEST(HelpPages, EachPageAndPanelShowsItsTextsInTheirColours) {
    struct Case {
        const char* keys;  // after Ctrl-Home
        std::vector<Screen> layers;
    };
    const Case cases[] = {
        {"", {mainPage, morePrompt}},
        {"Space", {titleRow("H E L P - 1"), page1, morePrompt}},
        {R"(Space "b")", {titleRow("H E L P - 1"), page1, blockPanel, morePrompt}},
        {R"(Space "C")", {titleRow("H E L P - 1"), page1, chartPanel, morePrompt}},
        // The panels overwrite each other; the rest of page 1 stays.
        {R"(Space "B" "c")", {titleRow("H E L P - 1"), page1, blockPanel, chartPanel, morePrompt}},
        {R"(Space "c" "b")", {titleRow("H E L P - 1"), page1, chartPanel, blockPanel, morePrompt}},
        {"Space Space", {titleRow("H E L P - 2"), page2, morePrompt}},
        {R"("3")", {titleRow("H E L P - 3"), page3, lastPrompt}},
    };
    for (const Case& c : cases) {
        Session s;
        enterWithPicture(s);
        s.press(std::string("C-Home ") + c.keys);
        expectScreen(s, c.layers, std::string("after C-Home ") + c.keys);
    }
}

// Where a run of keys after Ctrl-Home ends up: a page (its heading), page 1
// with a panel, or back in the editor.
std::string reached(Session& s) {
    if (s.row(1, 1, 7) == "picture") return "editor";
    std::string where = trimmed(s.row(1, 1, 12));
    if (where == "H E L P - 1") {
        if (s.row(17, 1, 14) == "Block Features") where += " block";
        if (s.row(17, 1, 18) == "Bar Chart Features") where += " chart";
    }
    return where;
}

TEST(HelpPages, KeysLeadFromPageToPage) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "H E L P"},
        {"Escape", "editor"},
        {R"("1")", "H E L P - 1"},
        {R"("x")", "H E L P - 1"},
        {"Down", "H E L P - 1"},  // a key without a character is any other key
        {"F5", "H E L P - 1"},
        {R"("2")", "H E L P - 2"},
        {R"("3")", "H E L P - 3"},
        {R"("x" Escape)", "editor"},
        {R"("x" "3")", "H E L P - 3"},
        {R"("x" "2")", "H E L P - 2"},
        {R"("x" "a")", "H E L P - 2"},
        {R"("x" Left)", "H E L P - 2"},
        {R"("x" "b")", "H E L P - 1 block"},
        {R"("x" "B")", "H E L P - 1 block"},
        {R"("x" "c")", "H E L P - 1 chart"},
        {R"("x" "C")", "H E L P - 1 chart"},
        {R"("x" "B" "C" "b")", "H E L P - 1 block"},
        {R"("x" "B" "C" "b" Escape)", "editor"},
        {R"("x" "b" "x")", "H E L P - 2"},
        {R"("x" "c" "3")", "H E L P - 3"},
        {R"("2" Escape)", "editor"},
        {R"("2" "x")", "H E L P - 3"},
        {R"("2" "2")", "H E L P - 3"},
        {R"("2" Up)", "H E L P - 3"},
        {R"("3" Escape)", "editor"},
        {R"("3" "x")", "editor"},
        {R"("3" F1)", "editor"},
        {R"("x" "x" "x" "x")", "editor"},
    };
    for (const auto& [keys, where] : cases) {
        Session s;
        enterWithPicture(s);
        s.press(std::string("C-Home ") + keys);
        EXPECT_EQ(reached(s), where) << "C-Home " << keys;
        // Every key went to help or, once it ended, to the editor: none left over.
        EXPECT_EQ(s.console.pending(), 0u) << "C-Home " << keys;
    }
}

TEST(HelpPages, LeavingRedrawsTheEditorWithEverythingAsItWas) {
    for (const char* keys : {"Escape", R"("x" "b" "c" "3" Escape)"}) {
        Session s;
        const Page page = fillDistinct(s);
        s.enter();
        showFrom(s.ed, 17);
        s.ed.state.graphicMode = true;
        s.ed.state.lastTyped = 'q';
        drawViewAndRuler(s.ed);
        s.at(5, 10);
        const EditorState before = s.ed.state;
        s.press(std::string("C-Home ") + keys);

        expectView(s);
        expectPage(s, page);
        EXPECT_EQ(s.screen().cursorRow(), 5) << keys;
        EXPECT_EQ(s.screen().cursorColumn(), 10) << keys;
        EXPECT_TRUE(s.screen().cursorVisible());
        EXPECT_EQ(trimmed(s.row(25, 1, 2)), "21") << "the status row shows the cursor's line";
        EXPECT_EQ(s.ed.state.topLine, before.topLine);
        EXPECT_EQ(s.ed.state.graphicMode, before.graphicMode);
        EXPECT_EQ(s.ed.state.lastTyped, before.lastTyped);
        EXPECT_EQ(s.ed.state.blockMode, before.blockMode);
        EXPECT_EQ(s.screen().foreground(), 7);
        EXPECT_EQ(s.screen().background(), 0);
    }
}

TEST(HelpPages, EndInTheNormalColours) {
    for (const char* keys : {"Escape", R"("x" Escape)", R"("2" Escape)", R"("3" "x")"}) {
        Session s;
        for (const KeyCode& key : parseKeys(keys)) s.console.push(key);
        s.screen().setColor(15, 1);
        showHelp(s.ed);
        EXPECT_EQ(s.screen().foreground(), 7) << keys;
        EXPECT_EQ(s.screen().background(), 0) << keys;
    }
}

TEST(HelpPages, CtrlHomeAtTheStartUpHintShowsHelpThenStartsTheEditor) {
    Session s;
    s.files.files["PIC.IMG"] = pictureBytes({{1, "picture"}});
    s.runProgramWith(R"("PIC" Enter Enter C-Home)");
    expectScreen(s, {mainPage, morePrompt}, "help from the hint");
    EXPECT_FALSE(s.ed.editing);

    Session t;
    t.files.files["PIC.IMG"] = pictureBytes({{1, "picture"}});
    t.runProgramWith(R"("PIC" Enter Enter C-Home "2" "x" "x" "q")");
    EXPECT_TRUE(t.ed.editing);
    // The key that left page 3 typed nothing; the next one is the editor's.
    EXPECT_EQ(t.line(1, 1, 7), "qicture");
    EXPECT_EQ(t.row(1, 1, 7), "qicture");
    EXPECT_EQ(t.screen().cell(1, 1), (Cell{'q', 7, 0}));
    EXPECT_EQ(t.screen().cursorRow(), 1);
    EXPECT_EQ(t.screen().cursorColumn(), 2);
}

}  // namespace
