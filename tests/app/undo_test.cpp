/*
 * These tests check the undo (C-z) and redo (C-y) history. Every step in stepCases is undone and
 * redone as a whole. Each time, the page, the cursor cell, the view and the ruler are checked
 * against what was there before and after. Other cases show that runs of typing and line-mode
 * strokes merge until another key comes, and that a mouse drag is one stroke. Moves and keys that
 * change nothing make no step, an empty history only beeps, and a new step drops what could be
 * redone. Block mode refuses both keys. History is kept across a save and starts empty for a
 * picture opened again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "graphics/block_state.h"
#include "core/view.h"
#include "support/session.h"
#include "support/view_check.h"

namespace {

// Document lines are counted from 1, while Page slots are counted from 0.
Page pageOf(Session& s) {
    Page page;
    for (int n = 1; n <= Document::lineCount; ++n) page[static_cast<std::size_t>(n - 1)] = s.ed.document.line(n);
    return page;
}

// The cursor as a page cell: line and column.
std::pair<int, int> cursorCell(Session& s) { return {s.ed.state.cursor.line, s.screen().cursorColumn()}; }

// Undo and redo must never put a block mark back into the page; this scans every line for it.
bool holdsBlockMark(Session& s) {
    for (int n = 1; n <= Document::lineCount; ++n)
        if (s.line(n).find(static_cast<char>(blockMarkCharacter)) != std::string::npos) return true;
    return false;
}

// One step: `setup` keys that make no step (marks, CUT, moves), then the
// keys of the step, from the cursor at `row`, `column` with the view at
// `topLine` on the distinct page.
struct StepCase {
    // The name shown by SCOPED_TRACE. The setup keys run first and make no step of their own.
    const char* what;
    const char* setup;
    const char* step;
    // row and column are screen cells, so the step begins on page line topLine + row - 1 (14 with
    // the defaults).
    int topLine = 10, row = 5, column = 30;
};

// Each entry must change the page; test 679 asserts this before it undoes anything.
const StepCase stepCases[] = {
    {"typed characters with Enter between", "", "\"ab\" Enter \"cd\""},
    {"graphic keys", "", "F6 S-F9 F1"},
    {"RPT CHR after a typed character", "", "\"x\" M-F4 M-F4"},
    {"typing that moves the view at row 24, column 80", "", "\"XY\"", 10, 24, 79},
    {"Ins", "", "IC"},
    {"Del", "", "DC"},
    {"CLS TOP", "", "M-F1"},
    {"CLS BOT", "", "M-F2"},
    {"ERA LIN", "", "M-F3"},
    {"RPT ROW", "", "M-F5 \"*\""},
    {"RPT COL", "", "M-F6 F6"},
    {"CPY ROW", "", "M-F7"},
    {"CPY COL", "", "M-F8"},
    {"INS LIN", "", "M-F9"},
    {"DEL LIN", "", "M-F10"},
    {"PASTE", "C-F1 Up Up", "C-F2"},
    {"START symbol", "", "M-1"},
    {"BOX symbol at the page's end", "", "M-4", 65, 23, 70},
    {"B ERASE", "C-F3 C-F4 Down Down Right Right Right C-F4", "C-F5"},
    {"B COPY", "C-F3 C-F4 Down Down Right Right Right C-F4 Down Right", "C-F6"},
    {"B MOVE", "C-F3 C-F4 Down Down Right Right Right C-F4 Down Right", "C-F7"},
    {"page clear", "", "ext:255"},
    {"a stroke of the arrows in line mode", "C-t", "Right Right Down Down Left Up"},
    {"a stroke in double lines past the view's edge", "C-t C-t", "Up Up Up Up Up Up Right", 10, 3, 79},
    {"a drawn chart", "", "C-F9 Enter Enter \"30\" \"10\" \"3\" Enter \"50\" Enter \"100\" Enter \"25\" Enter", 1, 21, 9},
};

TEST(Undo, EveryStepIsUndoneAndRedoneWholeWithTheCursorWhereItBeganAndEnded) {
    for (const StepCase& c : stepCases) {
        SCOPED_TRACE(c.what);
        Session s;
        s.enter();
        const Page before = fillDistinct(s);
        showFrom(s.ed, c.topLine);
        drawViewAndRuler(s.ed);
        s.at(c.row, c.column);
        s.press(c.setup);
        // Taken after setup, so any cursor move made by the setup is part of the starting place.
        const auto began = cursorCell(s);
        s.press(c.step);
        const Page after = pageOf(s);
        const auto ended = cursorCell(s);
        ASSERT_TRUE(after != before) << "the step changed nothing";
        // Saved after the step so that the undo can be checked against them: it must keep the view
        // and make exactly one beep.
        const int top = s.ed.state.topLine;
        const unsigned beeps = s.screen().beeps();

        markView(s);
        s.press("C-z");
        expectPage(s, before);
        EXPECT_EQ(cursorCell(s), began);
        // The step's starting place is still on screen, so undo must not scroll.
        EXPECT_EQ(s.ed.state.topLine, top) << "the place is on screen: the view stays";
        expectView(s);
        // Undo also leaves block mode and shows the cursor, even for steps made while marking.
        EXPECT_FALSE(holdsBlockMark(s));
        EXPECT_FALSE(s.ed.state.blockMode);
        EXPECT_TRUE(s.screen().cursorVisible());

        markView(s);
        s.press("C-y");
        expectPage(s, after);
        EXPECT_EQ(cursorCell(s), ended);
        expectView(s);

        // The keys were one step: one undo goes back, a second has nothing left.
        s.press("C-z C-z");
        expectPage(s, before);
        EXPECT_EQ(s.screen().beeps(), beeps + 1);
    }
}

// The breaker key must close the first run, so that C-z after the second run takes back only the
// second. If the runs merged, the page would lose the first run too and differ from
// beforeSecondRun.
TEST(Undo, AnyOtherKeyEndsARun) {
    // Typing runs at row 24, where Enter moves the view (it is no typing key
    // there), and strokes of line mode.
    const struct {
        const char* first;
        const char* breaker;
        const char* second;
        int row;
    } runs[] = {
        {"\"ab\"", "Left", "\"cd\"", 24},   {"\"ab\"", "IC", "\"cd\"", 24},
        {"\"ab\"", "C-F1", "\"cd\"", 24},   {"\"ab\"", "Tab", "\"cd\"", 24},
        {"\"ab\"", "Enter", "\"cd\"", 24},  {"C-t Right Right", "Home", "Down Down Right", 5},
        {"C-t Right Right", "C-t C-t C-t", "Down Down Right", 5},
        {"C-t Right Right", "\"a\"", "Down Down Right", 5},
        {"C-t Right Right", "C-F1", "Down Down Right", 5},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(std::string(run.first) + " | " + run.breaker);
        Session s;
        s.enter();
        s.at(run.row, 1);
        s.press(std::string(run.first) + " " + run.breaker);
        const Page beforeSecondRun = pageOf(s);
        s.press(std::string(run.second) + " C-z");
        expectPage(s, beforeSecondRun);
    }
}

// A press, its drags and its release make one stroke. The next press starts a new stroke, and
// arrows after the release continue that one. So the first C-z removes the second drag and the
// arrows together, and the second C-z clears the first drag and returns the cursor to its press
// cell.
TEST(Undo, ADragIsOneStrokeAndAPressStartsTheNext) {
    using Action = MouseEvent::Action;
    const auto left = [](Action action, int row, int column) { return MouseEvent{action, MouseEvent::Button::left, row, column}; };
    Session s;
    s.enter();
    s.press("C-t");
    for (const MouseEvent& report : {left(Action::press, 2, 2), left(Action::drag, 2, 5), left(Action::drag, 4, 5),
                                     left(Action::release, 4, 5)})
        s.console.push(report);
    s.press("");
    const Page firstDrag = pageOf(s);
    for (const MouseEvent& report : {left(Action::press, 8, 2), left(Action::drag, 8, 9), left(Action::release, 8, 9)})
        s.console.push(report);
    s.press("Down Down");  // the arrows go on with the drag's stroke
    ASSERT_NE(pageOf(s), firstDrag);
    s.press("C-z");
    expectPage(s, firstDrag);
    s.press("C-z");
    EXPECT_EQ(trimmed(s.line(2)) + trimmed(s.line(3)) + trimmed(s.line(4)), "");
    EXPECT_EQ(cursorCell(s), std::make_pair(2, 2));
}

TEST(Undo, ALineConversionIsOneStepAndBringsNoMarkBack) {
    Session s;
    s.put(2, 2, "\xda\xc4\xc4\xbf");  // ┌──┐
    s.enter();
    const Page drawn = pageOf(s);
    s.at(2, 2);
    // The block is marked over the drawn box, and C-t turns its lines double. Undo brings the
    // drawing back as it was, with no corner mark; redo makes the conversion again.
    s.press("C-F3 C-F4 Right Right Right C-F4 C-t");
    EXPECT_EQ(s.line(2, 2, 5), "\xc9\xcd\xcd\xbb");  // ╔══╗
    s.press("C-z");
    expectPage(s, drawn);
    EXPECT_FALSE(holdsBlockMark(s));
    s.press("C-y");
    EXPECT_EQ(s.line(2, 2, 5), "\xc9\xcd\xcd\xbb");
}

TEST(Undo, NothingToUndoOrRedoOnlyBeeps) {
    Session s;
    s.enter();
    fillDistinct(s);
    drawViewAndRuler(s.ed);
    s.at(7, 12);
    s.press("Down Right C-y C-z");  // moves make no step
    const Page page = pageOf(s);
    markView(s);
    s.at(8, 13);
    s.press("C-z C-y");
    // Two beeps come before the page is taken and two after it, one for each key with nothing to
    // do. The cursor set to 8,13 stays there.
    EXPECT_EQ(s.screen().beeps(), 4u);
    expectPage(s, page);
    EXPECT_EQ(cursorCell(s), std::make_pair(8, 13));
    expectView(s);
}

TEST(Undo, KeysThatChangeNothingMakeNoStep) {
    Session s;
    s.files.files["PIC.IMG"] = "";
    s.ed.state.outputFileName = "PIC.IMG";
    s.enter();
    s.at(21, 1);
    // Only "a" changes the page. The move, the C-F1, the save, M-F8 and a chart given a zero value
    // all leave it unchanged.
    s.press("\"a\" Left C-F1 C-End M-F8 C-F9 Enter Enter \"30\" \"10\" \"0\" Enter Down");
    ASSERT_EQ(cursorCell(s), std::make_pair(22, 1)) << "the chart form was left";
    const Page page = pageOf(s);
    const unsigned beeps = s.screen().beeps();
    s.press("C-z");
    EXPECT_EQ(s.line(21, 1, 1), " ");
    s.press("C-y C-z C-z");
    // C-z took "a" back. Then C-y redoes it, C-z undoes it again, and the last C-z beeps, so
    // exactly one step existed.
    EXPECT_EQ(s.screen().beeps(), beeps + 1);
    EXPECT_EQ(s.line(21, 1, 1), " ");
    s.press("C-y");
    expectPage(s, page);
}

TEST(Undo, NewStepDropsWhatCouldBeRedone) {
    Session s;
    s.enter();
    // C-z takes "one" back. Typing "two" is a new step that drops the redo of "one", so C-y only
    // beeps.
    s.press("\"one\" Home C-z \"two\" C-y");
    EXPECT_EQ(s.screen().beeps(), 1u);
    EXPECT_EQ(s.line(1, 1, 4), "two ");
}

TEST(Undo, ThePlaceOffScreenMovesTheViewThere) {
    Session s;
    s.enter();
    s.at(5, 40);
    s.press("\"x\" NPage NPage C-z");
    EXPECT_EQ(s.line(5, 40, 40), " ");
    EXPECT_EQ(s.ed.state.topLine, 1);
    EXPECT_EQ(cursorCell(s), std::make_pair(5, 40));

    s.press("NPage NPage NPage NPage C-y");
    EXPECT_EQ(s.line(5, 40, 40), "x");
    EXPECT_EQ(s.ed.state.topLine, 1);
    // Redo puts the cursor after the "x", at column 41.
    EXPECT_EQ(cursorCell(s), std::make_pair(5, 41));
    for (int row = 1; row < viewRows; ++row) EXPECT_EQ(s.row(row), s.line(row)) << "row " << row;
}

TEST(Undo, BlockModeRefusesUndoAndRedo) {
    Session s;
    s.enter();
    s.press("\"ab\" C-z C-y Home C-F3 C-F4");
    const Page marked = pageOf(s);
    s.press("C-z C-y");
    // The earlier C-z and C-y made no beep because "ab" gave them a step. Here each key beeps, and
    // the marking is kept.
    EXPECT_EQ(s.screen().beeps(), 2u);
    expectPage(s, marked);
    EXPECT_TRUE(s.ed.state.blockMode);
    EXPECT_TRUE(s.ed.block.firstCorner.isSet());
}

TEST(Undo, StepsMadeWhileMarkingNeverBringAMarkBack) {
    Session s;
    s.enter();
    const Page page = fillDistinct(s);
    drawViewAndRuler(s.ed);
    s.at(3, 10);
    // Del shifts the corner's mark along its line; B MODE then puts the hidden
    // character back at the corner, and the shifted mark stays a character.
    s.press("C-F3 C-F4 Left DC C-F3");
    const std::string afterDel = s.line(3);
    EXPECT_EQ(afterDel[8], static_cast<char>(blockMarkCharacter));
    s.press("C-z");
    expectPage(s, page);
    s.press("C-y");
    EXPECT_EQ(s.line(3), afterDel);
    // Undo and redo both found a step, so no beep was made.
    EXPECT_EQ(s.screen().beeps(), 0u);
}

TEST(Undo, HistorySurvivesASaveAndStartsEmptyForAPictureOpened) {
    Session saved;
    // C-End saves "abc" and editing continues. C-z still takes the typing back, while the file
    // keeps "abc".
    saved.runProgramWith("Enter \"PIC\" Enter Enter \"abc\" C-End C-z");
    EXPECT_EQ(saved.line(1, 1, 3), "   ");
    EXPECT_EQ(saved.files.files["PIC.IMG"].substr(0, 3), "abc");

    const char* const reopen = "Enter \"PIC\" Enter Enter \"abc\" End \"PIC\" Enter Enter Enter";
    Session plain;
    plain.runProgramWith(reopen);
    Session reopened;
    reopened.runProgramWith(std::string(reopen) + " C-z");
    EXPECT_EQ(reopened.line(1, 1, 3), "abc");
    // After End and reopening PIC, the page holds the saved "abc". The history is empty, so the
    // extra C-z makes one more beep than the same run without it.
    EXPECT_EQ(reopened.screen().beeps(), plain.screen().beeps() + 1);
}

}  // namespace
