/*
 * Checks readLine, which reads console keys into a field set up by LineReading and returns the
 * text taken and the key that ended it. Digit and text fields echo what they take at the cursor
 * and stop on Enter or when full; ask, line and key readings show a prompt first. Field places the
 * cursor at row 5, column 10 and queues the keys plus a spare '#'. Tests check screen cells,
 * cursor and that no key beeps.
 */
#include <gtest/gtest.h>

#include "core/line_reader.h"
#include "support/key_names.h"
#include "support/session.h"
#include "support/test_names.h"

namespace {

// A session with the cursor at row 5, column 10 and `keys` waiting, plus one
// spare key that shows whether the field stopped reading on its own.
struct Field {
    Session s;
    explicit Field(std::string_view keys) {
        s.at(5, 10);
        for (const KeyCode& key : parseKeys(keys)) s.console.push(key);
        // Pushed after all given keys, so one pending key means every given key was read and no
        // more.
        s.console.push(KeyCode::typed('#'));
    }
    bool stoppedBeforeSpareKey() const { return s.console.pending() == 1; }
};

struct DigitsCase {
    const char* keys;
    int value;
    const char* echo;  // what shows from the cursor's start
    friend void PrintTo(const DigitsCase& c, std::ostream* os) { *os << c.keys; }
};

class ReadDigits : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(ReadDigits, ReturnsTheNumberEchoesTheDigitsAndStops) {
    const DigitsCase& c = GetParam();
    Field f(c.keys);
    // digitsValue turns the taken text into the number; the empty text of Enter alone gives 0.
    EXPECT_EQ(digitsValue(readLine(f.s.ed, LineReading::digits(2)).text), c.value);
    EXPECT_TRUE(f.stoppedBeforeSpareKey());
    const std::string echo = c.echo;
    // The two-cell field shows the echo padded with blanks, so "7" reads "7 " and no dropped key
    // leaves a mark.
    EXPECT_EQ(f.s.row(5, 10, 11), echo + std::string(2 - echo.size(), ' '));
    EXPECT_EQ(f.s.screen().cursorColumn(), 10 + static_cast<int>(echo.size()));
    EXPECT_EQ(f.s.screen().beeps(), 0u);
}

// In the last case only digits are taken and every other key is dropped without a beep; the second
// digit, 9, fills the field and ends it.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReadDigits,
    ::testing::Values(DigitsCase{"\"42\"", 42, "42"},          // the second digit ends the field
                      DigitsCase{"\"7\" Enter", 7, "7"},       //
                      DigitsCase{"Enter", 0, ""},              //
                      DigitsCase{"\"07\"", 7, "07"},           // leading zero
                      DigitsCase{"\"00\"", 0, "00"},           // the same as Enter alone
                      DigitsCase{"\"x\" Escape BSpace Left F1 \"-\" \"3\" Tab chr:7 \"9\"", 39, "39"}),
    NamedAsPrinted());

TEST(ReadText, EndsOnEnterWithTheTypedText) {
    Field f("\"Find me\" Enter");
    EXPECT_EQ(readLine(f.s.ed, LineReading::text(60)).text, "Find me");
    EXPECT_TRUE(f.stoppedBeforeSpareKey());
    EXPECT_EQ(f.s.row(5, 10, 16), "Find me");
}

TEST(ReadText, EnterAtOnceGivesTheEmptyText) {
    Field f("Enter");
    EXPECT_EQ(readLine(f.s.ed, LineReading::text(60)).text, "");
    EXPECT_TRUE(f.stoppedBeforeSpareKey());
}

TEST(ReadText, TheLastCharacterOfTheWidthEndsTheEntryWithoutEnter) {
    Session s;
    // From column 10, sixty characters fill columns 10 to 69; the sixty-first, "!", stays queued.
    s.at(25, 10);
    const std::string sixty(60, 'q');
    s.console.type(sixty + "!");
    EXPECT_EQ(readLine(s.ed, LineReading::text(60)).text, sixty);
    EXPECT_EQ(s.console.pending(), 1u);
    EXPECT_EQ(s.row(25, 10, 69), sixty);
}

TEST(ReadText, ExtendedKeysAndControlCodesAreIgnoredWithoutABeep) {
    // Code 7 would ring the bell if it were echoed; Esc, Tab and 28 would
    // move or mark the cursor.
    Field f("\"a\" Escape Tab chr:7 chr:28 chr:29 C-s Up F1 DC \"b\" Enter");
    EXPECT_EQ(readLine(f.s.ed, LineReading::text(60)).text, "ab");
    EXPECT_EQ(f.s.row(5, 10, 12), "ab ");
    EXPECT_EQ(f.s.screen().cursorColumn(), 12);
    EXPECT_EQ(f.s.screen().beeps(), 0u);
}

TEST(ReadText, BackspaceStepsBackWithoutErasing) {
    // The first and the last Backspace find nothing to take back.
    Field f("BSpace \"abc\" BSpace BSpace BSpace BSpace Enter");
    // Three Backspaces bring the cursor from 13 back to 10 and the fourth finds nothing; the blank
    // at column 9 shows the first one did not step left of the start, and the letters stay on
    // screen.
    EXPECT_EQ(readLine(f.s.ed, LineReading::text(60)).text, "");
    EXPECT_EQ(f.s.row(5, 9, 13), " abc ");
    EXPECT_EQ(f.s.screen().cursorRow(), 5);
    EXPECT_EQ(f.s.screen().cursorColumn(), 10);
}

TEST(ReadText, BackspaceDropsTheLastCharacterOfTheText) {
    Field f("\"abc\" BSpace BSpace \"X\" Enter");
    // Two Backspaces drop "bc" from the text but not from the screen; "X" then overwrites the "b"
    // at column 11, leaving the "c" shown.
    EXPECT_EQ(readLine(f.s.ed, LineReading::text(60)).text, "aX");
    EXPECT_EQ(f.s.row(5, 10, 12), "aXc");
}

TEST(ReadText, CodesThirtyAndThirtyOneAreTakenAndMoveTheCursor) {
    Field f("chr:30 \"u\" chr:31 chr:31 \"d\" Enter");
    // Code 30 moves the cursor up a row and 31 down a row, column unchanged: "u" lands at row 4,
    // column 10 and "d" two rows lower at column 11.
    EXPECT_EQ(readLine(f.s.ed, LineReading::text(60)).text, "\x1eu\x1f\x1f" "d");
    EXPECT_EQ(f.s.row(4, 10, 10), "u");
    EXPECT_EQ(f.s.row(6, 11, 11), "d");
}

TEST(ReadText, CharactersAboveTheAsciiRangeAreTakenAsGlyphs) {
    Field f("chr:176 chr:255 Enter");
    EXPECT_EQ(readLine(f.s.ed, LineReading::text(60)).text, "\xb0\xff");
    EXPECT_EQ(f.s.row(5, 10, 11), "\xb0\xff");
}

TEST(ReadLine, BackspaceErasesAndTheLineStopsBeforeTheRowsLastCell) {
    // The prompt ends in column 70: nine characters fit, up to column 79.
    Session s;
    s.at(7, 53);
    // Here Backspace erases: "abc" and two Backspaces leave "a".
    s.console.type("abc\b\b");
    s.console.push(KeyCode::extended(Scan::F1));
    // Codes 30 and 7 are dropped; after "a" at column 71, "xyz01234" fills columns 72 to 79 and
    // "56789" is dropped without a beep.
    s.console.type("\x1e\x07xyz0123456789");
    s.console.push(KeyCode::typed(Code::Enter));
    const ReadLine read = readLine(s.ed, LineReading::ask("Name of the file"));
    EXPECT_EQ(read.text, "axyz01234");
    EXPECT_EQ(read.endKey, KeyCode::typed(Code::Enter));
    EXPECT_EQ(s.row(7, 53, 80), "Name of the file? axyz01234 ");
    EXPECT_EQ(s.screen().beeps(), 0u);
    EXPECT_EQ(s.screen().cursorRow(), 8);
    EXPECT_EQ(s.screen().cursorColumn(), 1);
}

TEST(ReadLine, BackspaceAtTheStartOfALineErasesNothing) {
    Session s;
    s.at(3, 1);
    s.console.type("\bok\r");
    // The prompt fills columns 1 and 2, so the Backspace right after it erases nothing and "ok"
    // follows at columns 3 and 4.
    EXPECT_EQ(readLine(s.ed, LineReading::line("> ")).text, "ok");
    EXPECT_EQ(s.row(3, 1, 5), "> ok ");
}

TEST(ReadLine, AKeyPromptIsBrightOnRow25AndAnyKeyEndsIt) {
    // Extended, control and plain keys alike end the prompt and come back as endKey.
    for (const KeyCode key : {KeyCode::extended(Scan::CtrlHome), KeyCode::typed(Code::Esc), KeyCode::typed('q')}) {
        Session s;
        s.at(4, 9);
        s.console.push(key);
        s.console.push(KeyCode::typed('#'));
        EXPECT_EQ(readLine(s.ed, LineReading::key("Hit a key ")).endKey, key);
        EXPECT_EQ(s.console.pending(), 1u);
        EXPECT_EQ(s.row(25, 1, 10), "Hit a key ");
        // The prompt is written at row 25, column 1 whatever the cursor, in colour 15 on 0, and
        // the screen's colours are 7 on 0 again afterwards.
        EXPECT_EQ(s.screen().cell(25, 1), (Cell{'H', 15, 0}));
        EXPECT_EQ(s.screen().foreground(), 7);
        EXPECT_EQ(s.screen().background(), 0);
    }
}

}  // namespace
