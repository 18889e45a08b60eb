/*
 * Builds the help screens as lists of placed texts, each a row, a column, a colour pair and a
 * string of code page 437 bytes, which the help pager writes in list order. Rules, box rows, key
 * rows and symbol rows are assembled from the box-drawing constants, so every box lines up with
 * the rules drawn above and below it. Pages are joined with the local operator+, and each public
 * function builds its screen once, on its first call, in a function-local static and returns a
 * reference to it. An entry whose column is follows must come straight after the entry it
 * continues.
 */
#include "help/help_screens.h"

#include <string_view>

#include "edit/flow_symbol_table.h"  // page 3 shows the flow-chart symbols by the names of their table

namespace {

// Each pair is foreground then background, as the pager hands them to setColor; 7 on 0 is also the
// colour the pager clears each page with.
constexpr TextColours bright{15, 0};
constexpr TextColours plain{7, 0};
constexpr TextColours inverse{0, 7};
constexpr TextColours banner{15, 1};
// The background above the eight of the editor's own screens.
constexpr TextColours onBrightWhite{0, 15};

// An entry at this column starts where the previous entry's text ended, so in every list it sits
// directly after the entry it continues.
constexpr int follows = PlacedText::follows;

// The pieces of the key boxes (code page 437).
constexpr int bar = 179, line = 196, fullBlock = 219;
constexpr int topLeft = 218, topBranch = 194, topRight = 191;
constexpr int leftBranch = 195, cross = 197, rightBranch = 180;
constexpr int bottomLeft = 192, bottomBranch = 193, bottomRight = 217;

// Each code becomes the single byte of that value, so a box piece is the code page 437 character
// the screen shows for it.
std::string code(int c) { return std::string(1, static_cast<char>(c)); }
std::string repeated(int c, int count) { return std::string(static_cast<std::size_t>(count), static_cast<char>(c)); }
std::string blanks(int count) { return repeated(' ', count); }

// A rule across a box of two nine-character cells: its left end, the piece
// between the cells and its right end.
std::string rule(int left, int middle, int right) {
    // 1 + 9 + 1 + 9 + 1 makes 21 columns, the width of a boxRow whose two cells have nine
    // characters each.
    return code(left) + repeated(line, 9) + code(middle) + repeated(line, 9) + code(right);
}
// Shared by all three pages; a rule matches its box rows only while every cell is nine characters
// wide.
const std::string topRule = rule(topLeft, topBranch, topRight);
const std::string middleRule = rule(leftBranch, cross, rightBranch);
const std::string bottomRule = rule(bottomLeft, bottomBranch, bottomRight);

// A row through a box of two cells, with the texts left and right of it.
std::string boxRow(std::string_view left, std::string_view leftCell, std::string_view rightCell, std::string_view right) {
    // The bars fall at the left text's length plus 1, 11 and 21, so a row lines up with the rules
    // under it only when the left text is as long as the rule's indent and both cells have nine
    // characters.
    std::string row(left);
    row += code(bar);
    row += leftCell;
    row += code(bar);
    row += rightCell;
    row += code(bar);
    row += right;
    return row;
}

// Page 1: three boxes side by side (Unshift, Shift, CTRL).
std::string threeRules(const std::string& rule) { return "  " + rule + blanks(6) + rule + blanks(6) + rule; }

// A cell of the Unshift and Shift boxes: the character the key gives, centred.
std::string characterCell(int c) { return blanks(4) + code(c) + blanks(4); }

// A key row of page 1: the pair of keys, the characters they give unshifted
// and shifted, and their CTRL functions.
std::string keyRow(std::string_view leftKey, std::string_view rightKey, int unshiftLeft, int unshiftRight,
                   int shiftLeft, int shiftRight, std::string_view ctrlLeft, std::string_view ctrlRight) {
    // The three boxes are joined by two blanks. With two-character key names each box row is 25
    // wide, so the second and third boxes' first bars fall at columns 30 and 57, where threeRules
    // starts its rules after 2 + 21 + 6 and 29 + 21 + 6 columns. The CTRL labels must also be nine
    // characters.
    return boxRow(leftKey, characterCell(unshiftLeft), characterCell(unshiftRight), rightKey) + "  " +
           boxRow(leftKey, characterCell(shiftLeft), characterCell(shiftRight), rightKey) + "  " +
           boxRow(leftKey, ctrlLeft, ctrlRight, rightKey);
}

// Pages 2 and 3: one box, 29 columns in.
const std::string boxIndent = blanks(29);

// A row of page 3: flow-chart symbols `index` and `index` + 1 side by side,
// each named in its cell (an odd blank goes toward the box's middle), with
// its Alt digit and label outside the box.
std::string symbolRow(int index) {
    // Both index and index + 1 must be entries of flowSymbolNames; page 3 passes 0, 2, 4, 6 and 8,
    // so it reads entries 0 to 9.
    const FlowSymbolName& left = flowSymbolNames[static_cast<std::size_t>(index)];
    const FlowSymbolName& right = flowSymbolNames[static_cast<std::size_t>(index + 1)];
    const auto cell = [](std::string_view name, bool oddBlankLeft) {
        const int spare = 9 - static_cast<int>(name.size());
        // Worked: a six-letter name leaves spare 3. The left cell gets 1 blank before and 2 after,
        // the right cell 2 before and 1 after, so the odd blank sits beside the middle bar either
        // way.
        const int before = oddBlankLeft ? spare - spare / 2 : spare / 2;
        return blanks(before) + std::string(name) + blanks(spare - before);
    };
    std::string leftText = " " + std::string(left.label);
    // The label with its leading blank is padded to 27 columns, and the digit and a blank bring it
    // to 29. That puts the left bar at column 30, under boxIndent's rules, for labels of up to 26
    // characters and a one-character digit.
    leftText += blanks(27 - static_cast<int>(leftText.size())) + flowSymbolDigit(index) + " ";
    // The right side mirrors the left: a blank, the digit, two blanks, then the label.
    const std::string rightText = std::string(" ") + flowSymbolDigit(index + 1) + "  " + std::string(right.label);
    return boxRow(leftText, cell(left.name, false), cell(right.name, true), rightText);
}

// The title row of pages 1 to 3, headed "H E L P - n".
HelpScreen titleRow(char page) {
    // Every entry has a fixed place on row 1; the heading at column 1 comes last in the list but
    // is too short to reach column 36.
    return {
        {1, 36, inverse, "V e l l o r a  "},
        {1, 51, banner, "Graphics Editor"},
        {1, 66, plain, " by "},
        {1, 70, onBrightWhite, "M/s V O R N"},
        {1, 1, bright, std::string("H E L P - ") + page},
    };
}

// Takes the first list by value and appends the second, so a chain such as title + page + frame
// builds a new list and leaves its parts unchanged.
HelpScreen operator+(HelpScreen first, const HelpScreen& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The outline of page 2's print help: a frame of full blocks over rows 17
// to 24, columns 35 to 78.
HelpScreen printHelpFrame() {
    // Worked: 43 blocks from column 35 fill columns 35 to 77, and the side pieces in column 78
    // close the right-hand corners.
    HelpScreen frame{
        {17, 35, plain, repeated(fullBlock, 43)},
        {24, 35, plain, repeated(fullBlock, 43)},
    };
    // The end blocks on rows 17 and 24 write again to cells the two rules already filled.
    for (int row = 17; row <= 24; ++row) {
        frame.push_back({row, 35, plain, code(fullBlock)});
        frame.push_back({row, 78, plain, code(fullBlock)});
    }
    return frame;
}

}  // namespace

const HelpScreen& mainHelpPage() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const HelpScreen page{
        {1, 34, inverse, "V e l l o r a "},
        {1, 48, plain, " "},
        {1, 49, banner, "A Graphics Editor"},
        {1, 66, bright, " by "},
        {1, 70, inverse, "M/s V O R N"},
        {1, 1, banner, "H E L P"},
        {4, 3, bright, "Function Keys when pressed with ... "},
        {6, 5, bright, "ALT"},
        {6, 8, plain, "      Key  -  Supports all Editing Functions ( Refer  Help 2 )"},
        {7, 5, plain, "              -  with Numbers draws Flow Charts  ( Refer  Help 3 )"},
        {9, 5, bright, "CTRL"},
        {9, 9, plain, "     Key  -  Block Operations and Bar Charting    (  Help 1 )"},
        {11, 5, bright, "SHIFT"},
        {11, 10, plain, "    Key  -  Generates Graphic Characters   ( Refer  Help 1 )"},
        {13, 5, bright, "UNSHIFT"},
        {13, 12, plain, "  Key  -  Generates Graphic Characters   ( Refer  Help 1 )"},
        {15, 3, bright, "Other Editing Keys "},
        {15, 33, bright, "Cursor Handling "},

        {17, 4, bright, "INS"}, {17, follows, plain, " Key    - Inserts Chr"},
        {17, 35, bright, "ARROW "}, {17, follows, plain, " Keys  - Move Cursor Rt,Lt,Up & Dn"},
        {18, 4, bright, "DEL"}, {18, follows, plain, " Key    - Deletes Chr"},
        {18, 35, bright, "ALT-ARROW "}, {18, follows, plain, "   - Screen Rt,Lt,Up & Dn edges"},
        {19, 4, bright, "CTRL-HOME"}, {19, follows, plain, "  - Help"},
        {19, 35, bright, "PG UP/DN"}, {19, follows, plain, "     - Previous / Next Pages"},
        {20, 4, bright, "CTRL-PrtSc"}, {20, follows, plain, " - Prints the Text"},
        {20, 35, bright, "ALT-PG UP/DN"}, {20, follows, plain, " - Tab / Text End"},
        {21, 4, bright, "ESC"}, {21, follows, plain, " Key    - Quit without Save"},
        {21, 35, bright, "HOME"}, {21, follows, plain, " Key     - Home of Current Screen"},
        {22, 4, bright, "END"}, {22, follows, plain, " Key    - Save and Exit"},
        {22, 35, bright, "ALT-HOME"}, {22, follows, plain, "     - To First Screen of Text"},
        {23, 4, bright, "CRTL-END"}, {23, follows, plain, "   - Save and Continue"},
        {23, 35, bright, "ALT-END"}, {23, follows, plain, "      - To End of Text"},
    };
    return page;
}

// The page's own pictures are kept: it shows 220 and 223 for Shift-F7 and
// Shift-F8, and PASTE and CUT on Ctrl-F1 and Ctrl-F2, the other way round
// from what those keys do.
const HelpScreen& helpPage1() {
    // The title row comes first and the page's own texts follow. The key rows show the characters
    // that F1 to F10 and Shift-F1 to Shift-F10 type, with the unshifted ones given by the named
    // box pieces.
    static const HelpScreen page = titleRow('1') + HelpScreen{
        {3, 1, bright, "         Unshift                     Shift                       CTRL"},
        {5, 1, plain, threeRules(topRule)},
        {6, 1, plain, keyRow("F1", "F2", topLeft, topRight, 201, 187, "  PASTE  ", "   CUT   ")},
        {7, 1, plain, threeRules(middleRule)},
        {8, 1, plain, keyRow("F3", "F4", bottomLeft, bottomRight, 200, 188, "  B MODE ", "  B MARK ")},
        {9, 1, plain, threeRules(middleRule)},
        {10, 1, plain, keyRow("F5", "F6", bar, line, 221, 222, " B ERASE ", "  B COPY ")},
        {11, 1, plain, threeRules(middleRule)},
        {12, 1, plain, keyRow("F7", "F8", leftBranch, rightBranch, 220, 223, "  B MOVE ", " CHART V ")},
        {13, 1, plain, threeRules(middleRule)},
        {14, 1, plain, keyRow("F9", "F0", bottomBranch, topBranch, fullBlock, cross, "  CHART  ", "  G MODE ")},
        {15, 1, plain, threeRules(bottomRule)},

        {17, 1, bright, "Unshift and Shift"}, {17, follows, plain, "   -  Generate the graphic Characters"},
        {19, 1, bright, "PASTE"}, {19, follows, plain, "    -  Inserts the already cut Line of Text"},
        {20, 1, bright, "CUT"}, {20, follows, plain, "      -  Cuts a Line of Text for PASTING"},
        {21, 1, bright, "G MODE "}, {21, follows, plain, "  -  Toggles Graphic Characters generation mode"},
        {22, 1, bright, "CHART , CHART V ..."}, {22, follows, plain, "  Draw Bar Chart, View Chart Parameters  (C for Chart Help)"},
        {23, 1, bright, "B MODE, MARKS, ERASE, COPY, MOVE ... "}, {23, follows, plain, "Block operations (B for Block Help)"},
    };
    return page;
}

const HelpScreen& blockFeaturesPanel() {
    // Written over rows 17 to 23 of page 1 without clearing them; trailing blanks in its lines
    // cover what page 1 shows on those rows.
    static const HelpScreen panel{
        {17, 1, bright, "Block Features   "},
        {17, 18, plain, "B MODE, B MARK, B ERASE, B COPY,B MOVE    "},
        {19, 1, plain, "  The Block mode has to be set before you mark or perform any of the Block     "},
        {20, 1, plain, "  Operations.  The Block mode is set by using the CTRL and F3 keys.  Block     "},
        {21, 1, plain, "  is defined using CTRL and F4 keys.  Any two points can be defined as the     "},
        {22, 1, plain, "  Block beginning and end.  The Rectangle covered by the two points is taken   "},
        {23, 1, plain, "  as the Block. Invalid Block usage causes a BEEP. Max Block size is 48 Rows  "},
    };
    return panel;
}

const HelpScreen& barChartFeaturesPanel() {
    // Drawn on the same rows, 17 to 23, as the block panel, so page 1 can show the two panels in
    // turn in one place.
    static const HelpScreen panel{
        {17, 1, bright, "Bar Chart Features   "},
        {17, 22, plain, "CHART, CHART V    Drawing and Viewing"},
        {19, 1, plain, "  The default value for the origin are taken as the current Row and Column.    "},
        {20, 1, plain, "  Values for the X and Y Axes are accepted based on the availabilty of space.  "},
        {21, 1, plain, "  You can quit without drawing the Chart by entering 0 for No of parameters.   "},
        {22, 1, plain, "  You can View the parameters of the last drawn Chart by pressing CTRL - F8.   "},
        {23, 1, plain, "  During Parameters entry Zero values are not accepted. Two decimals supported"},
    };
    return panel;
}

const HelpScreen& helpPage2() {
    // Joins the title row, the box, the full-block frame and the print-help texts. The texts come
    // after the frame, and their columns 37 to 64 fall inside its border.
    static const HelpScreen page = titleRow('2') + HelpScreen{
        {3, 1, bright, "                                      Alt"},
        {5, 1, plain, boxIndent + topRule},
        {6, 1, plain, boxRow(" Clears top Half screen    F1", " CLS TOP ", " CLS BOT ", "F2  Clears bottom half scrn")},
        {7, 1, plain, boxIndent + middleRule},
        {8, 1, plain, boxRow(" Fills Line with Spaces    F3", " ERA LIN ", " RPT CHR ", "F4  Repeats previous Chr")},
        {9, 1, plain, boxIndent + middleRule},
        {10, 1, plain, boxRow(" Repeats Chr over a Row    F5", " RPT ROW ", " RPT COL ", "F6  Repeats a Chr over Column")},
        {11, 1, plain, boxIndent + middleRule},
        {12, 1, plain, boxRow(" Copy previous Row         F7", " CPY ROW ", " CPY COL ", "F8  Copy previous Column")},
        {13, 1, plain, boxIndent + middleRule + " "},
        {14, 1, plain, boxRow(" Inserts a Line            F9", " INS LIN ", " DEL LIN ", "F0  Deletes a Line")},
        {15, 1, plain, boxIndent + bottomRule},
        {17, 1, bright, "All Operations are with respect"},
        {18, 1, bright, "to Current Cursor Position"},
    } + printHelpFrame() + HelpScreen{
        {18, 37, bright, "Print Help "},
        {18, 48, plain, "  Special Effects"},
        {20, 37, bright, "#"},
        {20, 38, plain, "  Bold"},
        {21, 37, bright, "%"},
        {21, 38, plain, "  Underline"},
        {20, 63, bright, "&"},
        {20, 64, plain, "  Double Width"},
        {21, 63, bright, "$"},
        {21, 64, plain, "  Italics"},
        {23, 37, bright, "Use the same symbol for Start and Stop"},
    };
    return page;
}

const HelpScreen& helpPage3() {
    // The symbol rows take flow-symbol pairs 0 and 1 through 8 and 9; their names and labels are
    // read from flowSymbolNames when the page is first built.
    static const HelpScreen page = titleRow('3') + HelpScreen{
        {5, 1, bright, "                                      Alt"},
        {7, 1, plain, boxIndent + topRule},
        {8, 1, plain, symbolRow(0)},
        {9, 1, plain, boxIndent + middleRule},
        {10, 1, plain, symbolRow(2)},
        {11, 1, plain, boxIndent + middleRule},
        {12, 1, plain, symbolRow(4)},
        {13, 1, plain, boxIndent + middleRule},
        {14, 1, plain, symbolRow(6)},
        {15, 1, plain, boxIndent + middleRule + " "},
        {16, 1, plain, symbolRow(8)},
        {17, 1, plain, boxIndent + bottomRule},
        {22, 1, bright, "            Flow Chart Symbols"},
    };
    return page;
}
