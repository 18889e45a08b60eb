/*
 * Tests line mode and block lines. In line mode, Ctrl-T cycles off, single and double, and each
 * arrow draws a line that joins the lines already on the page. In block mode, Ctrl-T changes the
 * styles of the lines inside a marked block. Each test puts text on a fresh Session (with
 * putLines, before enter), places the cursor with at and presses keys. It then compares the page,
 * turned into UTF-8 box characters, with the expected pictures, and often checks that the screen
 * rows show the same bytes as the page lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor.h"
#include "graphics/block_state.h"
#include "platform/cp437.h"
#include "support/session.h"

namespace {

// Page lines 1 to n as UTF-8, trailing blanks left out.
std::vector<std::string> pageLines(Session& s, int n) {
    // Trims trailing blanks on the page bytes before mapping each byte to its UTF-8 glyph, so the
    // expected lines can be written with box characters and no padding.
    std::vector<std::string> out;
    for (int line = 1; line <= n; ++line) {
        std::string text;
        for (char c : trimmed(s.line(line))) text += cp437::glyph(static_cast<std::uint8_t>(c));
        out.push_back(text);
    }
    return out;
}

void putLines(Session& s, const std::vector<std::string>& lines) {
    // Line i of the vector lands on page line i + 1 at column 1, converted from UTF-8 to code page
    // bytes.
    for (std::size_t i = 0; i < lines.size(); ++i) s.put(static_cast<int>(i) + 1, 1, cp437::fromUtf8(lines[i]));
}

// One drawing case: the page before, the cursor's start, the keys, and the page after.
struct Stroke {
    const char* name;
    std::vector<std::string> before;  // page lines from line 1, UTF-8
    int row, column;                  // where the cursor starts
    const char* keys;                 // C-t once for single lines, twice for double
    std::vector<std::string> after;
};

// The pictures show that an arrow draws both the cell it leaves and the cell it enters. Example "a
// turn makes a corner": from column 1, Right Right draws columns 1 to 3, and Down turns column 3
// into a corner. In the last case, the typed letters overwrite the line cells at columns 2 and 3,
// and the Down stroke starts at column 4.
const std::vector<Stroke> strokes = {
    {"box in single lines", {}, 2, 2, "C-t Right Right Right Right Down Down Left Left Left Left Up Up",
     {"", " ┌───┐", " │   │", " └───┘"}},
    {"box in double lines", {}, 2, 2, "C-t C-t Right Right Right Down Down Left Left Left Up Up",
     {"", " ╔══╗", " ║  ║", " ╚══╝"}},
    {"a turn makes a corner", {}, 1, 1, "C-t Right Right Down Down", {"──┐", "  │", "  │"}},
    {"single across single makes a cross", {"   │", "   │", "   │"}, 2, 1, "C-t Right Right Right Right Right",
     {"   │", "───┼──", "   │"}},
    {"double across single", {"   │", "   │", "   │"}, 2, 1, "C-t C-t Right Right Right Right", {"   │", "═══╪═", "   │"}},
    {"single across double", {"   ║", "   ║", "   ║"}, 2, 1, "C-t Right Right Right Right", {"   ║", "───╫─", "   ║"}},
    {"double across double", {"   ║", "   ║", "   ║"}, 2, 1, "C-t C-t Right Right Right Right", {"   ║", "═══╬═", "   ║"}},
    {"single meeting single makes a tee", {"   │", "   │", "   │"}, 2, 1, "C-t Right Right Right",
     {"   │", "───┤", "   │"}},
    {"double meeting single", {"   │", "   │", "   │"}, 2, 6, "C-t C-t Left Left", {"   │", "   ╞══", "   │"}},
    {"single meeting double from below", {"═════"}, 3, 3, "C-t Up Up", {"══╤══", "  │", "  │"}},
    {"double into a single corner", {" ┌──", " │"}, 1, 5, "C-t C-t Left Left Left", {" ╒═══", " │"}},
    {"double through a single corner", {" ┌──", " │"}, 1, 5, "C-t C-t Left Left Left Left", {"═╤═══", " │"}},
    {"a line over text replaces it", {"abcdef"}, 1, 2, "C-t Right Right Right", {"a────f"}},
    {"shades and blocks are replaced too", {"░▓█"}, 1, 1, "C-t Right Right", {"───"}},
    {"single over double, end to end, turns it single", {"", " ║", " ║", " ║", " ║"}, 2, 2, "C-t Down Down",
     {"", " │", " │", " │", " ║"}},
    {"double over a single corner", {"─┐", " │"}, 1, 1, "C-t C-t Right Down", {"═╗", " ║"}},
    {"typed characters are typed in line mode", {}, 1, 1, "C-t Right \"ab\" Down", {"─ab│", "   │"}},
};

TEST(LineMode, StrokesJoinTheLinesOnThePage) {
    for (const Stroke& stroke : strokes) {
        Session s;
        putLines(s, stroke.before);
        s.enter();
        s.at(stroke.row, stroke.column);
        s.press(stroke.keys);
        std::vector<std::string> expected = stroke.after;
        // The expected picture is padded to at least five lines, so the lines below a short
        // drawing are checked to be blank.
        expected.resize(std::max<std::size_t>(expected.size(), 5));
        EXPECT_EQ(pageLines(s, static_cast<int>(expected.size())), expected) << stroke.name;
        // The screen shows what the page holds.
        for (int row = 1; row <= 5; ++row) EXPECT_EQ(s.row(row), s.line(row)) << stroke.name << ", row " << row;
    }
}

// Each enter resets line mode to off. That is why the Down after the second enter draws nothing,
// although single lines were on before it.
TEST(LineMode, CtrlTCyclesOffSingleDoubleAndIsOffOnEntry) {
    Session s;
    s.enter();
    EXPECT_EQ(s.ed.state.lineMode, LineMode::off);
    s.press("C-t");
    EXPECT_EQ(s.ed.state.lineMode, LineMode::single);
    s.press("C-t");
    EXPECT_EQ(s.ed.state.lineMode, LineMode::doubled);
    s.press("C-t");
    EXPECT_EQ(s.ed.state.lineMode, LineMode::off);
    s.press("C-t Right");
    EXPECT_EQ(s.line(1, 1, 2), "\xc4\xc4");
    s.enter();
    EXPECT_EQ(s.ed.state.lineMode, LineMode::off);
    s.press("Down");
    EXPECT_EQ(s.line(2, 1, 1), " ");
}

// Line mode stays single through this test. Left at column 1 wraps to column 80 of the row above,
// and Down at row 24 leaves topLine at 1. Neither of them draws, and nor does Up at row 1, which
// the check of all 25 lines confirms.
TEST(LineMode, ArrowsAtTheEdgeMoveAsAlwaysAndDrawNothing) {
    Session s;
    s.enter();
    s.at(1, 5);
    s.press("C-t Up");  // row 1: nothing
    EXPECT_EQ(s.screen().cursorRow(), 1);
    s.at(3, 1);
    s.press("Left");  // wraps to the row above without a line across the page
    EXPECT_EQ(s.screen().cursorRow(), 2);
    EXPECT_EQ(s.screen().cursorColumn(), 80);
    s.press("Right");
    EXPECT_EQ(s.screen().cursorRow(), 3);
    EXPECT_EQ(s.screen().cursorColumn(), 1);
    s.at(24, 3);
    s.press("Down");
    EXPECT_EQ(s.ed.state.topLine, 1);
    for (int line = 1; line <= 25; ++line) EXPECT_EQ(trimmed(s.line(line)), "") << line;
}

TEST(LineMode, DrawsOnTheLinesOfTheViewBelowTheTop) {
    Session s;
    s.enter();
    s.press("NPage");
    s.at(24, 78);
    s.press("C-t Right Right");
    EXPECT_EQ(s.line(17 + 23, 78, 80), "\xc4\xc4\xc4");
    EXPECT_EQ(s.row(24, 78, 79), "\xc4\xc4");
    EXPECT_EQ(s.row(24, 80, 80), " ");  // the view never draws row 24, column 80
}

// In block mode the arrows draw nothing, while line mode keeps its single setting.
TEST(LineMode, BlockModeArrowsOnlyMove) {
    Session s;
    s.enter();
    s.at(2, 2);
    s.press("C-t C-F3 Right Right");
    EXPECT_EQ(trimmed(s.line(2)), "");
    EXPECT_EQ(s.screen().cursorColumn(), 4);
    EXPECT_EQ(s.ed.state.lineMode, LineMode::single);
}

// Ctrl-T in block mode needs both corners. With no corner set, or with only one, it beeps and
// leaves block mode on and line mode off.
TEST(LineMode, CtrlTInBlockModeWithoutABlockBeeps) {
    Session s;
    s.enter();
    s.press("C-F3");
    const unsigned beeps = s.screen().beeps();
    s.press("C-t");
    EXPECT_EQ(s.screen().beeps(), beeps + 1);
    s.at(3, 3);
    s.press("C-F4 C-t");  // one corner only
    EXPECT_EQ(s.screen().beeps(), beeps + 2);
    EXPECT_TRUE(s.ed.state.blockMode);
    EXPECT_EQ(s.ed.state.lineMode, LineMode::off);
}

// A small diagram: a single box with a double line through a tee, and
// text, inside a marked block that leaves the outer lines out.
const std::vector<std::string> diagram = {
    "┌──┬──┐ ─",
    "│ab║  │",
    "├──╫──┤",
    "└──╨──┘",
};

// Block mode on and the corners marked at two screen cells.
void markBlock(Session& s, int row1, int column1, int row2, int column2) {
    // C-F3 turns block mode on, and each C-F4 sets one corner at the cursor's cell.
    s.at(row1, column1);
    s.press("C-F3 C-F4");
    s.at(row2, column2);
    s.press("C-F4");
}

TEST(BlockLines, SingleLinesTurnDoubleJunctionsIncluded) {
    Session s;
    putLines(s, diagram);
    s.enter();
    markBlock(s, 1, 1, 4, 7);
    s.at(10, 10);
    s.press("C-t");
    EXPECT_EQ(pageLines(s, 4), (std::vector<std::string>{"╔══╦══╗ ─", "║ab║  ║", "╠══╬══╣", "╚══╩══╝"}));
    EXPECT_FALSE(s.ed.state.blockMode);
    EXPECT_FALSE(s.ed.block.firstCorner.isSet());
    EXPECT_EQ(s.ed.state.lineMode, LineMode::off);
    EXPECT_EQ(s.screen().cursorRow(), 10);
    EXPECT_EQ(s.row(1), s.line(1));  // the view is drawn anew
    // Only double lines now: the same block goes back to single lines.
    markBlock(s, 1, 1, 4, 7);
    s.press("C-t");
    EXPECT_EQ(pageLines(s, 4), (std::vector<std::string>{"┌──┬──┐ ─", "│ab│  │", "├──┼──┤", "└──┴──┘"}));
}

TEST(BlockLines, OnlyTheCellsInsideTheBlockChange) {
    Session s;
    putLines(s, diagram);
    s.enter();
    markBlock(s, 2, 2, 3, 5);
    s.press("C-t");
    EXPECT_EQ(pageLines(s, 4), (std::vector<std::string>{"┌──┬──┐ ─", "│ab║  │", "├══╬═─┤", "└──╨──┘"}));
}

}  // namespace
