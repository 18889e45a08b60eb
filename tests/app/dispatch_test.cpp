#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/dispatch.h"
#include "support/session.h"

namespace {

TEST(KeyTable, EveryKeyAppearsOnce) {
    std::set<std::pair<int, int>> seen;
    for (const KeyBinding& binding : keyTable())
        EXPECT_TRUE(seen.insert({binding.key.character, binding.key.scan}).second) << binding.name;
}

TEST(GraphicKeys, FunctionKeysTypeTheirCharacters) {
    Session s;
    s.enter();
    s.at(5, 10);
    s.press("F6 F6 F6 M-F4 S-F7 S-F8 F1 S-F10");
    EXPECT_EQ(s.line(5, 10, 17), "\xc4\xc4\xc4\xc4\xdf\xdc\xda\xc5");
    EXPECT_EQ(s.screen().cursorColumn(), 18);
    EXPECT_EQ(s.ed.state.lastTyped, 197);
}

TEST(GMode, TranslatesTypedCharactersAndRepeatsTheTranslation) {
    Session s;
    s.enter();
    s.at(1, 1);
    s.press("C-F10 \"aA \" chr:30 Down Left chr:31 M-F4");
    // a -> 224, A -> 192, blank stays, 30 -> 157, 31 -> 158, and RPT CHR repeats 158.
    EXPECT_EQ(s.line(1, 1, 4), "\xe0\xc0 \x9d");
    EXPECT_EQ(s.ed.state.lastTyped, 158);
    EXPECT_TRUE(s.ed.state.graphicMode);
    s.press("C-F10 \"a\"");
    EXPECT_FALSE(s.ed.state.graphicMode);
}

TEST(GMode, EnterAndGraphicKeysAreNotTranslated) {
    Session s;
    s.enter();
    s.at(10, 4);
    s.press("C-F10 F1 Enter");
    EXPECT_EQ(s.line(10, 4, 4), "\xda");
    EXPECT_EQ(s.screen().cursorRow(), 11);
    EXPECT_EQ(s.screen().cursorColumn(), 1);
}

TEST(ControlCharacters, ThirtyAndThirtyOneAreStoredAndMoveTheCursor) {
    Session s;
    s.enter();
    s.at(10, 4);
    s.press("chr:30");
    EXPECT_EQ(s.line(10, 4, 4), "\x1e");
    EXPECT_EQ(s.row(10, 4, 4), "\x1e") << "the cell shows what the page holds";
    EXPECT_EQ(s.screen().cursorRow(), 9);
    EXPECT_EQ(s.screen().cursorColumn(), 4);
    s.press("chr:31");
    EXPECT_EQ(s.line(9, 4, 4), "\x1f");
    EXPECT_EQ(s.row(9, 4, 4), "\x1f");
    EXPECT_EQ(s.screen().cursorRow(), 10);
    // On row 1 the code stays on the row; in G MODE the glyph is the translated one.
    s.at(1, 7);
    s.press("C-F10 chr:30");
    EXPECT_EQ(s.row(1, 7, 7), "\x9d");
    EXPECT_EQ(s.screen().cursorRow(), 1);
}

TEST(RptChr, RepeatsEnterAsALineEnd) {
    Session s;
    s.enter();
    s.at(10, 7);
    s.press("Enter M-F4");
    EXPECT_EQ(s.screen().cursorRow(), 12);
    EXPECT_EQ(s.screen().cursorColumn(), 1);
}

TEST(RptChr, DoesNothingBeforeAnythingWasTyped) {
    Session s;
    s.enter();
    s.at(4, 4);
    s.press("M-F4");
    EXPECT_EQ(s.line(4), std::string(80, ' '));
    EXPECT_EQ(s.screen().cursorColumn(), 4);
    EXPECT_FALSE(s.ed.state.lastTyped);
}

TEST(InsDel, OpenAndCloseAGapInTheCursorLine) {
    Session s;
    s.put(3, 1, "abcdef");
    s.put(3, 80, "Z");
    s.enter();
    s.at(3, 2);
    s.press("IC");
    EXPECT_EQ(s.line(3, 1, 7), "a bcdef");
    EXPECT_EQ(s.line(3, 80, 80), " ");  // the old column 80 is pushed out
    EXPECT_EQ(s.row(3, 1, 7), "a bcdef");
    s.press("DC DC");
    EXPECT_EQ(s.line(3, 1, 5), "acdef");
    s.put(3, 80, "Q");
    s.at(3, 80);
    s.press("IC");
    EXPECT_EQ(s.line(3, 1, 5), "acdef");
    EXPECT_EQ(s.line(3, 80, 80), " ");
}

TEST(InsDel, OnRow24TheScreenShowsOnly79Columns) {
    Session s;
    s.put(24, 1, std::string(80, 'x'));
    s.enter();
    s.at(24, 1);
    s.press("DC");
    EXPECT_EQ(s.line(24, 79, 80), "x ");
    EXPECT_EQ(s.row(24, 79, 80), "x ");
}

TEST(KeysWithoutOperation, DoNothing) {
    Session s;
    s.enter();
    s.at(5, 5);
    s.press("ext:130 ext:131 ext:115 ext:116 ext:118 ext:132 ext:15 ext:30 ext:69 ext:74 chr:10 chr:11 chr:5");
    // The codes the terminal's other keys arrive as: F11, F12 and their
    // modifiers, Ctrl and Alt with the cursor pad, keypad 5, and keys the PC lacks.
    s.press("ext:133 ext:134 ext:135 ext:140 ext:141 ext:145 ext:146 ext:162 ext:76 ext:143 ext:3 ext:1 ext:254");
    EXPECT_EQ(s.screen().cursorRow(), 5);
    EXPECT_EQ(s.screen().cursorColumn(), 5);
    for (int n = 1; n <= 24; ++n) EXPECT_EQ(s.line(n), std::string(80, ' '));
}

// Ctrl-R asks the console to repaint everything, in every editing state,
// and the view shows the page alone: a character typed into row 24, column
// 80 goes, as after any whole redraw. The page, the cursor, the modes and
// the history stay as they were.
TEST(Redraw, RepaintsTheWholeScreenFromThePageInEveryMode) {
    for (const char* modes : {"", "C-F3", "C-t", "C-t C-t C-F10"}) {
        SCOPED_TRACE(modes);
        Session s;
        s.enter();
        showFrom(s.ed, 65);
        s.at(24, 79);
        s.press(std::string("\"ab\" ") + modes);
        const EditorState modesBefore = s.ed.state;
        const std::size_t steps = s.ed.history.undoCount();
        ASSERT_EQ(s.row(24, 80, 80), "b");
        s.press("C-r");
        EXPECT_EQ(s.console.repaints(), 1u);
        EXPECT_EQ(s.row(24, 80, 80), " ");
        EXPECT_EQ(s.line(88, 79, 80), "ab");
        EXPECT_EQ(s.ed.state.cursor, (PagePlace{88, 1}));
        EXPECT_EQ(s.ed.state.blockMode, modesBefore.blockMode);
        EXPECT_EQ(s.ed.state.lineMode, modesBefore.lineMode);
        EXPECT_EQ(s.ed.state.graphicMode, modesBefore.graphicMode);
        EXPECT_EQ(s.ed.history.undoCount(), steps);
        EXPECT_EQ(s.screen().beeps(), 0u);
    }
}

TEST(PageClear, BlanksThePageAndEntersTheEditorAgain) {
    Session s;
    s.put(3, 1, "gone");
    s.enter();
    showFrom(s.ed, 40);
    s.ed.state.lineBuffer[0] = 'K';
    s.at(7, 7);
    s.press("C-F10 ext:255");
    EXPECT_EQ(s.line(3), std::string(80, ' '));
    EXPECT_EQ(s.ed.state.topLine, 1);
    EXPECT_FALSE(s.ed.state.graphicMode);
    EXPECT_EQ(s.screen().cursorRow(), 1);
    EXPECT_EQ(s.ed.state.lineBuffer[0], 'K');
}

}  // namespace
