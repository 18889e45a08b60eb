/*
 * Checks saving and quitting through a Session. A loaded picture saves back byte for byte,
 * Ctrl-End writes the page and keeps editing, End saves and leaves, and Escape asks before
 * quitting, leaving only on y. Files live in the session's memory files, whose commit count shows
 * how many saves went through.
 */
#include <gtest/gtest.h>

#include "support/session.h"
#include "support/test_names.h"

namespace {

// An 88-line page of 80 columns whose bytes count from 0 to 255 and then start over, so every byte
// value appears.
std::string everyByteValue() {
    std::string bytes(88 * 80, ' ');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 256);
    return bytes;
}

TEST(SaveAndLoad, EveryByteValueRoundTripsUnchanged) {
    Session s;
    s.files.files["ALL.IMG"] = everyByteValue();
    // The input name ALL and the output name COPY are typed, then Enter goes on to the editor and
    // End saves.
    s.runProgramWith("\"ALL\" Enter \"COPY\" Enter Enter End");
    EXPECT_EQ(s.files.files["COPY.IMG"], everyByteValue());
}

TEST(SaveAndLoad, ALongerFileKeepsItsTailAndAShorterOneBecomesAPage) {
    Session s;
    std::string longFile(100 * 80, 'L');
    s.files.files["LONG.IMG"] = longFile;
    s.files.files["SHORT.IMG"] = std::string(10 * 80, 'S');
    s.runProgramWith("Enter \"LONG\" Enter Enter End Enter \"SHORT\" Enter Enter End");
    // No input file is named, so the page is blank. Saving over LONG replaces its first 88 lines
    // and keeps the other 12, while SHORT grows to a full page.
    EXPECT_EQ(s.files.files["LONG.IMG"], std::string(88 * 80, ' ') + std::string(12 * 80, 'L'));
    EXPECT_EQ(s.files.files["SHORT.IMG"], std::string(88 * 80, ' '));
}

TEST(SaveAndContinue, WritesThePageAndKeepsEditing) {
    Session s;
    s.ed.state.outputFileName = "OUT.IMG";
    s.enter();
    s.press("\"ab\" C-End");
    const std::string first = s.files.files["OUT.IMG"];
    const std::string screenBefore = s.row(1) + s.row(25);
    s.press("C-End");
    EXPECT_EQ(s.files.files["OUT.IMG"], first);
    EXPECT_EQ(first, pictureBytes({{1, "ab"}}));
    EXPECT_EQ(s.row(1) + s.row(25), screenBefore);
    // Each Ctrl-End is a commit, even when the second one writes the same bytes.
    EXPECT_EQ(s.files.commits, 2);
    EXPECT_TRUE(s.ed.editing);
}

TEST(SaveKeys, InBlockModeEndSavesButCtrlEndDoesNot) {
    Session s;
    s.ed.state.outputFileName = "OUT.IMG";
    s.enter();
    s.ed.state.blockMode = true;
    s.press("C-End");
    EXPECT_EQ(s.files.commits, 0);
    s.press("End");
    EXPECT_EQ(s.files.commits, 1);
    EXPECT_FALSE(s.ed.editing);
}

class QuitAnswers : public testing::TestWithParam<const char*> {};

TEST_P(QuitAnswers, AnythingButYKeepsEditing) {
    Session s;
    s.ed.state.outputFileName = "OUT.IMG";
    s.enter();
    s.at(6, 9);
    s.press(std::string("Escape ") + GetParam());
    EXPECT_TRUE(s.ed.editing);
    EXPECT_EQ(s.screen().cursorRow(), 6);
    EXPECT_EQ(s.screen().cursorColumn(), 9);
    EXPECT_EQ(s.row(25, 11, 20), "....^....2");  // the ruler is back, in the normal colours
    EXPECT_EQ(s.screen().cell(25, 11), (Cell{'.', 7, 0}));
    EXPECT_TRUE(s.files.files.empty());
}

// Every answer except a lone y keeps editing, so "yes" counts as no.
INSTANTIATE_TEST_SUITE_P(Answers, QuitAnswers, testing::Values("\"n\" Enter", "\"N\" Enter", "\"yes\" Enter", "Enter"),
                         NamedAsPrinted());

TEST(Quit, AsksOnRow25) {
    Session s;
    s.enter();
    s.press("\"x\" Escape");  // the keys end while the question waits
    EXPECT_EQ(trimmed(s.row(25)), "  !!!    Quit without saving .....   (Y/N)  ?");
    EXPECT_EQ(s.screen().cell(25, 5).foreground, 15);
    EXPECT_EQ(s.screen().beeps(), 1u);
}

TEST(Quit, YLeavesWithoutWriting) {
    Session s;
    s.ed.state.outputFileName = "OUT.IMG";
    s.enter();
    s.press("\"x\" Escape \"y\" Enter");
    EXPECT_FALSE(s.ed.editing);
    EXPECT_TRUE(s.files.files.empty());
}

}  // namespace
