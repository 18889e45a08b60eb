// Ctrl-Ins copies the block or the picture out as text; a bracketed paste
// comes in as a rectangle at the cursor, one undo step.
#include "graphics/clipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/view.h"
#include "platform/terminal/key_decoder.h"
#include "support/session.h"

namespace {

// A paste as the terminal brackets it, through the key decoder.
PasteEvent pasted(std::string_view text) {
    KeyDecoder decoder;
    decoder.feed("\x1b[200~");
    decoder.feed(text);
    decoder.feed("\x1b[201~");
    return std::get<PasteEvent>(*decoder.nextInput());
}

// Row 25 shows `text` from the notice's column.
void expectNotice(Session& s, std::string_view text) {
    EXPECT_EQ(s.row(25, statusNoticeColumn, statusNoticeColumn + static_cast<int>(text.size()) - 1), text);
}

TEST(CopyToClipboard, ThePictureGoesOutAsTextAndRowTwentyFiveSaysHowManyLines) {
    Session s;
    s.enter();
    s.put(1, 3, "\xda\xc4\xbf   ");  // ┌─┐ and trailing blanks
    s.put(2, 1, std::string("a\0b", 3));  // code 0 is a blank
    s.put(4, 78, "end");
    s.at(10, 10);
    s.press("C-IC");
    ASSERT_EQ(s.console.clipboard().size(), 1u);
    EXPECT_EQ(s.console.clipboard()[0], "  \u250c\u2500\u2510\na b\n\n" + std::string(77, ' ') + "end\n");
    expectNotice(s, "Copied 4 lines to the clipboard");
    EXPECT_EQ(s.screen().cursorRow(), 10);
    EXPECT_EQ(s.ed.state.cursor.column, 10);

    // The next key takes the notice away and does what it does.
    s.press("Right");
    EXPECT_EQ(s.row(25, statusNoticeColumn, 9), rulerText().substr(statusNoticeColumn - 1, 6));
    EXPECT_EQ(s.ed.state.cursor.column, 11);

    Session blank;
    blank.enter();
    blank.press("C-IC");
    EXPECT_EQ(blank.console.clipboard(), std::vector<std::string>{""});
    expectNotice(blank, "Copied 0 lines to the clipboard");
}

TEST(CopyToClipboard, AMarkedBlockGoesOutWithTheCharactersUnderItsMarksAndStaysMarked) {
    Session s;
    s.enter();
    s.put(2, 3, "ABCD");
    s.put(3, 3, "E  ");
    s.put(4, 3, "IJKL");
    s.at(2, 3);
    s.press("C-F3 C-F4");
    s.at(4, 5);
    s.press("C-F4");
    const Document marked = s.ed.document;
    s.press("C-IC");
    EXPECT_EQ(s.console.clipboard(), std::vector<std::string>{"ABC\nE\nIJK\n"});
    expectNotice(s, "Copied 3 lines to the clipboard");
    EXPECT_TRUE(s.ed.state.blockMode);
    EXPECT_EQ(s.ed.document.text(2), marked.text(2));
    EXPECT_EQ(s.line(2, 3, 3), "\xb0");  // the mark is still on the page

    // Block mode with one corner only: the whole picture.
    Session one;
    one.enter();
    one.put(1, 1, "x");
    one.press("C-F3 C-F4 C-IC");
    EXPECT_EQ(one.console.clipboard(), std::vector<std::string>{"x\n"});
}

TEST(CopyToClipboard, AFailedCopySaysWhyAndChangesNothing) {
    Session s;
    s.enter();
    s.put(1, 1, "x");
    s.console.failClipboard("the clipboard command failed (exit status 1): false");
    s.press("C-IC");
    EXPECT_EQ(s.screen().beeps(), 1u);
    expectNotice(s, "Not copied: the clipboard command failed (exit status 1): false");
    EXPECT_EQ(s.line(1, 1, 2), "x ");
    s.press("C-z");  // nothing to undo: the copy was no step
    EXPECT_EQ(s.screen().beeps(), 2u);
}

struct Placement {
    const char* what;
    int topLine, row, column;  // where the cursor stands
    std::string text;
    std::vector<std::pair<int, std::string>> lines;  // page line: its text from the cursor's column
    int endLine, endColumn;                          // where the cursor ends; the page held X everywhere
    unsigned beeps;
};

TEST(PasteText, APasteIsPlacedAsARectangleAtTheCursor) {
    const std::vector<Placement> cases = {
        {"column 1", 1, 1, 1, "ab\ncd", {{1, "abX"}, {2, "cdX"}}, 2, 3, 0},
        {"column 75, long lines cut", 1, 3, 75, "abcdefgh\r\nxy", {{3, "abcdef"}, {4, "xyX"}}, 4, 77, 1},
        {"line 85, ten lines", 65, 21, 1, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10", {{85, "1X"}, {88, "4X"}}, 88, 2, 1},
        {"tabs to multiples of 8 of the text", 1, 1, 3, "a\tb\n\tc", {{1, "a       bX"}, {2, "        cX"}}, 2, 12, 0},
        {"CR alone", 1, 1, 1, "a\rb\r", {{1, "aX"}, {2, "bX"}, {3, "X"}}, 2, 2, 0},
        {"unmappable, wide", 1, 1, 1, "a\u4e00b\u00e9", {{1, "a??b\x82X"}}, 1, 6, 1},
        {"look-alikes", 1, 1, 1, "\u256d\u2500\u256e", {{1, "\xda\xc4\xbfX"}}, 1, 4, 0},
        {"an ESC inside", 1, 1, 1, "a\x1b[Ab", {{1, "a?[AbX"}}, 1, 6, 1},
        {"colour codes", 1, 1, 1, "\x1b[1mB\x1b[0m", {{1, "?[1mB?[0mX"}}, 1, 10, 1},
        {"blanks are written", 1, 1, 1, "a  b", {{1, "a  bX"}}, 1, 5, 0},
        {"ending in column 80", 1, 1, 78, "abc", {{1, "abc"}}, 2, 1, 0},
        {"blanks past column 80 cost nothing", 1, 1, 79, "ab   ", {{1, "ab"}}, 2, 1, 0},
        {"empty last line", 1, 1, 5, "ab\n\n", {{1, "abX"}, {2, "XX"}}, 2, 5, 0},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        s.enter();
        for (int n = 1; n <= Document::lineCount; ++n) s.put(n, 1, std::string(80, 'X'));
        s.ed.state.topLine = c.topLine;
        s.at(c.row, c.column);
        const Document before = s.ed.document;
        s.console.push(pasted(c.text));
        s.press("");
        for (const auto& [line, text] : c.lines) {
            const std::string& want = text;
            EXPECT_EQ(s.line(line, c.column, c.column + static_cast<int>(want.size()) - 1), want) << "line " << line;
        }
        EXPECT_EQ(s.ed.state.cursor.line, c.endLine);
        EXPECT_EQ(s.ed.state.cursor.column, c.endColumn);
        EXPECT_EQ(s.screen().beeps(), c.beeps);
        // The view shows the page from topLine.
        for (int row = 1; row < viewRows; ++row) EXPECT_EQ(s.row(row), s.line(s.ed.state.topLine + row - 1)) << row;

        // One undo step takes the whole paste back, the cursor where it began.
        s.press("C-z");
        for (int n = 1; n <= Document::lineCount; ++n) ASSERT_EQ(s.ed.document.text(n), before.text(n)) << "line " << n;
        EXPECT_EQ(s.ed.state.cursor.line, c.topLine + c.row - 1);
        EXPECT_EQ(s.ed.state.cursor.column, c.column);
    }
}

TEST(PasteText, TheViewMovesOnlyAsFarAsTheCursorNeedsAndTypingBeforeStaysItsOwnStep) {
    Session s;
    s.enter();
    s.press("\"x\"");
    std::string thirty;
    for (int n = 1; n <= 30; ++n) thirty += "line " + std::to_string(n) + "\n";
    s.console.push(pasted(thirty));
    s.press("");
    EXPECT_EQ(s.ed.state.topLine, 7);
    EXPECT_EQ(s.ed.state.cursor.line, 30);
    EXPECT_EQ(s.ed.state.cursor.column, 9);
    EXPECT_EQ(s.line(1, 1, 7), "xline 1");
    s.press("C-z");
    EXPECT_EQ(s.line(1, 1, 7), "x      ");
    s.press("C-z");
    EXPECT_EQ(s.line(1, 1, 1), " ");
}

TEST(PasteText, InBlockModeAndInPromptsAPasteOnlyBeeps) {
    Session s;
    s.enter();
    s.press("C-F3");
    s.console.push(pasted("abc"));
    s.press("");
    EXPECT_EQ(s.line(1, 1, 3), "   ");
    EXPECT_EQ(s.screen().beeps(), 1u);

    // The search prompt takes keys alone: the paste beeps and the typing goes on.
    Session search;
    search.enter();
    search.put(5, 1, "abc");
    search.console.push(KeyCode::typed(19));  // Ctrl-S
    search.console.push(pasted("zzz"));
    search.press("\"bc\" Enter");
    EXPECT_EQ(search.screen().beeps(), 1u);
    EXPECT_EQ(search.ed.state.searchText, "bc");
    EXPECT_EQ(search.ed.state.cursor.line, 5);
}

}  // namespace
