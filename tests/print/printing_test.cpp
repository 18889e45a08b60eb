// Ctrl-P through the key loop: the kind prompt, the printout, the quit
// question and printer failures, on a recording printer.
#include <gtest/gtest.h>

#include <string>

#include "print/print_effects.h"
#include "support/session.h"
#include "support/test_names.h"

namespace {

const std::string esc = "\x1b";
const std::string crlf = "\r\n";
const std::string blankLine = std::string(80, ' ') + crlf;

std::string blankLines(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += blankLine;
    return out;
}

// A session in the editor with the cursor at row 3, column 7.
struct Printing : ::testing::Test {
    Session s;
    void SetUp() override {
        s.enter();
        s.at(3, 7);
    }
    void expectCursorAndRulerBack() {
        EXPECT_EQ(s.screen().cursorRow(), 3);
        EXPECT_EQ(s.screen().cursorColumn(), 7);
        EXPECT_TRUE(s.screen().cursorVisible());
        EXPECT_EQ(s.row(25, 11, 20), "....^....2");
    }
};

TEST_F(Printing, EmptyPageForAnEpson) {
    s.press("C-p \"E\"");
    EXPECT_EQ(s.printer.bytes, esc + "0" + blankLines(88) + esc + "1");
    EXPECT_EQ(s.printer.closes, 1);
    expectCursorAndRulerBack();
}

TEST_F(Printing, PromptAsksForTheKindInBrightWhite) {
    s.press("C-p");  // the keys end while the prompt waits
    EXPECT_EQ(s.row(25, 1, 78), "Set the Printer and Hit 'C' for C.ITOH or 'E' for Epson and IBM Compatibles ..");
    EXPECT_EQ(s.screen().cell(25, 1).foreground, 15);
    EXPECT_EQ(s.screen().cell(25, 1).background, 0);
    EXPECT_EQ(s.printer.opens, 0);
}

TEST_F(Printing, EveryKeyButEChoosesTheCitoh) {
    for (const char* key : {"\"e\"", "\"c\"", "\"C\"", "Escape", "\"x\"", "F1"}) {
        Session t;
        t.enter();
        t.press(std::string("C-p ") + key);
        const std::string opening = t.printer.bytes.substr(0, 2);
        EXPECT_EQ(opening, std::string(key) == "\"e\"" ? esc + "0" : esc + "B") << key;
    }
}

TEST_F(Printing, LinesGoOutAsStoredForEachKind) {
    s.put(1, 1, "A\xda#b#");
    s.put(88, 80, "\xf6");
    s.press("C-p \"e\"");
    EXPECT_EQ(s.printer.bytes.substr(2, 82), "A\xda#b#" + std::string(75, ' ') + crlf);
    EXPECT_EQ(s.printer.bytes.substr(s.printer.bytes.size() - 5), "\xf6" + crlf + esc + "1");
    EXPECT_FALSE(s.ed.effects.bold);  // an Epson leaves the effects alone
    EXPECT_EQ(s.line(1, 1, 5), "A\xda#b#");

    s.printer.bytes.clear();
    s.press("C-p \"c\"");
    const std::string first = "A" + esc + "#\xb8" + esc + "$ " + esc + "!b " + esc + "\"" + std::string(75, ' ') + crlf;
    EXPECT_EQ(s.printer.bytes.substr(0, 2 + first.size()), esc + "B" + first);
    EXPECT_EQ(s.printer.bytes.substr(s.printer.bytes.size() - 13),
              std::string(4, ' ') + esc + "&" + std::string(1, '\0') + esc + "$" + crlf + esc + "A");
}

TEST_F(Printing, AnEffectLeftOnCarriesIntoTheNextPrintoutButNotThroughAnEpson) {
    s.put(5, 1, "&");
    s.press("C-p \"c\"");
    EXPECT_TRUE(s.ed.effects.doubleWidth);
    s.press("C-p \"e\"");
    EXPECT_TRUE(s.ed.effects.doubleWidth);
    EXPECT_NE(s.printer.bytes.find(esc + "1"), std::string::npos);
    s.printer.bytes.clear();
    s.press("C-p \"c\"");
    EXPECT_EQ(s.printer.bytes.find('\x0e'), std::string::npos);
    EXPECT_NE(s.printer.bytes.find(" \x0f"), std::string::npos);
    EXPECT_FALSE(s.ed.effects.doubleWidth);
}

// A key arrives after `lines` lines went out, then the answer.
struct QuitCase {
    const char* answer;
    bool stops;
};

TEST_F(Printing, AKeyDuringThePrintoutAsksWhetherToQuit) {
    for (const QuitCase c : {QuitCase{"\"Y\"", true}, QuitCase{"\"y\"", true}, QuitCase{"\"N\"", false},
                             QuitCase{"\"yes\"", false}, QuitCase{"", false}}) {
        Session t;
        t.enter();
        t.at(3, 7);
        t.put(5, 1, "five");
        t.console.holdKeysForPolls(4);  // lines 1 to 4 go out first
        t.press(std::string("C-p \"e\" \"x\" ") + c.answer + " Enter");
        const std::string rest = c.stops ? "" : "five" + std::string(76, ' ') + crlf + blankLines(83);
        EXPECT_EQ(t.printer.bytes, esc + "0" + blankLines(4) + rest + esc + "1") << c.answer;
        EXPECT_EQ(t.screen().cursorRow(), 3);
        EXPECT_EQ(t.screen().cursorColumn(), 7);
        EXPECT_EQ(t.row(25, 11, 20), "....^....2");
        EXPECT_EQ(t.line(1, 1, 1), " ");  // no key of the script reached the page
    }
}

TEST_F(Printing, QuitQuestionShowsOnRow25) {
    s.press("C-p \"e\" \"x\"");  // the keys end while the question waits
    EXPECT_EQ(s.row(25, 1, 21), "Quit printing (Y/N)? ");
}

}  // namespace

namespace {

// Which printer call fails once.
struct Fault {
    const char* name;
    const char* kind;   // key at the kind prompt
    int openFailures;
    int write;          // the failing write, counted from 1; 0 for none
    int closeFailures;
    // A line cut short by the failure is sent again from its first column:
    // the bytes of it that went out before the failure come twice.
    int lineStart = 0;  // where the cut line starts in the printout
    int cutBytes = 0;   // how much of it went out before the failure
    friend void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }
};

// The printer bytes of a page with "x" on line 1 and "a┌#b" on line 2.
const std::string citohLine1 = "x" + std::string(79, ' ') + crlf;
const std::string citohLine2 = "a" + esc + "#\xb8" + esc + "$ " + esc + "!b" + std::string(76, ' ') + crlf;
const std::string citohPage = esc + "B" + citohLine1 + citohLine2 + blankLines(86) + esc + "A";
const std::string epsonPage = esc + "0x" + std::string(79, ' ') + crlf + "a\xda#b" + std::string(76, ' ') + crlf +
                              blankLines(86) + esc + "1";

// The C.ITOH writes: 1 the opening code; line 1 is 80 characters (2-81) and
// its line end (82); line 2 starts at 83: "a" 83, the wrapped corner 84,
// the marker 85.
const Fault faults[] = {
    {"epson open", "\"e\"", 1, 0, 0},
    {"epson opening code", "\"e\"", 0, 1, 0},
    {"epson line 2", "\"e\"", 0, 3, 0},
    {"epson closing code", "\"e\"", 0, 90, 0},
    {"epson close", "\"e\"", 0, 0, 1},
    {"citoh opening code", "\"c\"", 0, 1, 0},
    {"citoh plain character", "\"c\"", 0, 83, 0},
    {"citoh wrapper", "\"c\"", 0, 84, 0, 84, 1},
    {"citoh marker", "\"c\"", 0, 85, 0, 84, 6},
    {"citoh line end", "\"c\"", 0, 82, 0, 2, 80},
    {"citoh close", "\"c\"", 0, 0, 1},
};

struct PrinterFailure : ::testing::TestWithParam<Fault> {
    Session s;
    void SetUp() override {
        s.enter();
        s.at(3, 7);
        s.put(1, 1, "x");
        s.put(2, 1, "a\xda#b");
        const Fault& f = GetParam();
        s.printer.failOpen = f.openFailures;
        if (f.write != 0) s.printer.failWrites = {f.write};
        s.printer.failClose = f.closeFailures;
        // Keys of the script are answers, never a key pressed during the printout.
        s.console.holdKeysForPolls(1000);
    }
    bool citoh() const { return std::string(GetParam().kind) == "\"c\""; }
};

TEST_P(PrinterFailure, AsksOnRow25) {
    s.press(std::string("C-p ") + GetParam().kind);  // the keys end at the question
    EXPECT_EQ(s.row(25, 1, 36), "Printer error. Quit printing (Y/N)? ");
}

TEST_P(PrinterFailure, YesEndsThePrintoutAtOnceKeepingThePage) {
    const Fault& f = GetParam();
    s.press(std::string("C-p ") + f.kind + " \"Y\" Enter \"q\"");
    EXPECT_FALSE(s.printer.isOpen());
    EXPECT_EQ(s.printer.closes, 0);
    // Nothing is sent after the failed step; what went before it is what a
    // whole printout begins with.
    const std::string& whole = citoh() ? citohPage : epsonPage;
    if (f.write != 0) {
        EXPECT_EQ(s.printer.writes, f.write);
    }
    if (f.openFailures != 0) {
        EXPECT_EQ(s.printer.bytes, "");
    }
    if (f.closeFailures != 0) {
        EXPECT_EQ(s.printer.bytes, whole);
    }
    EXPECT_EQ(whole.substr(0, s.printer.bytes.size()), s.printer.bytes);
    // Editing goes on where it was, on the same page.
    EXPECT_EQ(s.line(3, 7, 7), "q");
    EXPECT_EQ(s.line(2, 1, 4), "a\xda#b");
    EXPECT_EQ(s.row(25, 11, 20), "....^....2");
}

TEST_P(PrinterFailure, NoSendsTheFailedStepAgainAndFinishes) {
    s.press(std::string("C-p ") + GetParam().kind + " \"n\" Enter");
    EXPECT_EQ(s.printer.closes, 1);
    EXPECT_FALSE(s.printer.isOpen());
    const Fault& f = GetParam();
    std::string expected = citoh() ? citohPage : epsonPage;
    const auto start = static_cast<std::size_t>(f.lineStart);
    expected.insert(start, expected.substr(start, static_cast<std::size_t>(f.cutBytes)));
    EXPECT_EQ(s.printer.bytes, expected);
    EXPECT_EQ(s.screen().cursorRow(), 3);
    EXPECT_EQ(s.screen().cursorColumn(), 7);
}

INSTANTIATE_TEST_SUITE_P(EachWrite, PrinterFailure, ::testing::ValuesIn(faults), NamedAsPrinted());

TEST(PrinterFailureEffects, ALineSentAgainActsOnItsMarkersAgain) {
    Session s;
    s.enter();
    s.put(1, 1, "#x");
    s.printer.failWrites = {3};  // the "x", after the marker went out
    s.console.holdKeysForPolls(1000);
    s.press("C-p \"c\" \"n\" Enter");
    const std::string line1 = " " + esc + "\"x" + std::string(78, ' ') + crlf;
    EXPECT_EQ(s.printer.bytes.substr(0, 5 + line1.size()), esc + "B " + esc + "!" + line1);
    EXPECT_FALSE(s.ed.effects.bold);
}

}  // namespace
