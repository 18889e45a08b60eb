#include <gtest/gtest.h>

#include "core/entry_fields.h"
#include "support/key_names.h"
#include "support/session.h"

namespace {

// A session with the cursor at row 5, column 10 and `keys` waiting, plus one
// spare key that shows whether the field stopped reading on its own.
struct Field {
    Session s;
    explicit Field(std::string_view keys) {
        s.at(5, 10);
        for (const KeyCode& key : parseKeys(keys)) s.console.push(key);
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
    EXPECT_EQ(readDigits(f.s.ed, 2), c.value);
    EXPECT_TRUE(f.stoppedBeforeSpareKey());
    const std::string echo = c.echo;
    EXPECT_EQ(f.s.row(5, 10, 11), echo + std::string(2 - echo.size(), ' '));
    EXPECT_EQ(f.s.screen().cursorColumn(), 10 + static_cast<int>(echo.size()));
    EXPECT_EQ(f.s.screen().beeps(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ReadDigits,
    ::testing::Values(DigitsCase{"\"42\"", 42, "42"},          // the second digit ends the field
                      DigitsCase{"\"7\" Enter", 7, "7"},       //
                      DigitsCase{"Enter", 0, ""},              //
                      DigitsCase{"\"07\"", 7, "07"},           // leading zero
                      DigitsCase{"\"00\"", 0, "00"},           // the same as Enter alone
                      DigitsCase{"\"x\" Escape BSpace Left F1 \"-\" \"3\" Tab chr:7 \"9\"", 39, "39"}));

TEST(ReadText, EndsOnEnterWithTheTypedText) {
    Field f("\"Find me\" Enter");
    EXPECT_EQ(readText(f.s.ed, 60), "Find me");
    EXPECT_TRUE(f.stoppedBeforeSpareKey());
    EXPECT_EQ(f.s.row(5, 10, 16), "Find me");
}

TEST(ReadText, EnterAtOnceGivesTheEmptyText) {
    Field f("Enter");
    EXPECT_EQ(readText(f.s.ed, 60), "");
    EXPECT_TRUE(f.stoppedBeforeSpareKey());
}

TEST(ReadText, TheLastCharacterOfTheWidthEndsTheEntryWithoutEnter) {
    Session s;
    s.at(25, 10);
    const std::string sixty(60, 'q');
    s.console.type(sixty + "!");
    EXPECT_EQ(readText(s.ed, 60), sixty);
    EXPECT_EQ(s.console.pending(), 1u);
    EXPECT_EQ(s.row(25, 10, 69), sixty);
}

TEST(ReadText, ExtendedKeysAndControlCodesAreIgnoredWithoutABeep) {
    // Code 7 would ring the bell if it were echoed; Esc, Tab and 28 would
    // move or mark the cursor.
    Field f("\"a\" Escape Tab chr:7 chr:28 chr:29 C-s Up F1 DC \"b\" Enter");
    EXPECT_EQ(readText(f.s.ed, 60), "ab");
    EXPECT_EQ(f.s.row(5, 10, 12), "ab ");
    EXPECT_EQ(f.s.screen().cursorColumn(), 12);
    EXPECT_EQ(f.s.screen().beeps(), 0u);
}

TEST(ReadText, BackspaceStepsBackWithoutErasing) {
    // The first and the last Backspace find nothing to take back.
    Field f("BSpace \"abc\" BSpace BSpace BSpace BSpace Enter");
    EXPECT_EQ(readText(f.s.ed, 60), "");
    EXPECT_EQ(f.s.row(5, 9, 13), " abc ");
    EXPECT_EQ(f.s.screen().cursorRow(), 5);
    EXPECT_EQ(f.s.screen().cursorColumn(), 10);
}

TEST(ReadText, BackspaceDropsTheLastCharacterOfTheText) {
    Field f("\"abc\" BSpace BSpace \"X\" Enter");
    EXPECT_EQ(readText(f.s.ed, 60), "aX");
    EXPECT_EQ(f.s.row(5, 10, 12), "aXc");
}

TEST(ReadText, CodesThirtyAndThirtyOneAreTakenAndMoveTheCursor) {
    Field f("chr:30 \"u\" chr:31 chr:31 \"d\" Enter");
    EXPECT_EQ(readText(f.s.ed, 60), "\x1eu\x1f\x1f" "d");
    EXPECT_EQ(f.s.row(4, 10, 10), "u");
    EXPECT_EQ(f.s.row(6, 11, 11), "d");
}

TEST(ReadText, CharactersAboveTheAsciiRangeAreTakenAsGlyphs) {
    Field f("chr:176 chr:255 Enter");
    EXPECT_EQ(readText(f.s.ed, 60), "\xb0\xff");
    EXPECT_EQ(f.s.row(5, 10, 11), "\xb0\xff");
}

}  // namespace
