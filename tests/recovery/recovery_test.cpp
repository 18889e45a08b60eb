#include <gtest/gtest.h>

#include "support/session.h"

namespace {

const std::string picture = pictureBytes({{1, "one"}, {4, "four"}, {5, "five"}, {88, "last"}});

TEST(InputOpenFailure, NoRetriesUntilTheOpenWorks) {
    Session s;
    s.files.files["PIC.IMG"] = picture;
    s.files.failOpenForReading = 2;
    s.runProgramWith("\"PIC\" Enter Enter \"n\" Enter Enter");
    EXPECT_EQ(s.files.readingOpens, 3);
    EXPECT_EQ(s.line(4, 1, 4), "four");
    EXPECT_EQ(s.row(25, 1, 5), "Press");  // the hint line follows a good load
}

TEST(InputOpenFailure, YesStartsTheEditorAtOnceWithABlankPage) {
    Session s;
    s.files.files["PIC.IMG"] = picture;
    s.files.failOpenForReading = 1;
    s.runProgramWith("\"PIC\" Enter Enter");  // the keys end while the question waits
    EXPECT_EQ(s.row(25, 1, 30), "Input open error abort (Y/N)? ");
    Session t;
    t.files.files["PIC.IMG"] = picture;
    t.files.failOpenForReading = 1;
    t.runProgramWith("\"PIC\" Enter Enter \"y\" Enter \"q\"");
    EXPECT_TRUE(t.ed.editing);
    EXPECT_EQ(t.line(1, 1, 1), "q");  // the first key after the answer is the editor's
    EXPECT_EQ(t.line(4, 1, 4), "    ");
}

TEST(InputReadFailure, YesKeepsTheLinesReadSoFar) {
    Session s;
    s.files.files["PIC.IMG"] = picture;
    s.files.failRead[5] = 1;
    s.runProgramWith("\"PIC\" Enter Enter \"Y\" Enter");
    EXPECT_TRUE(s.ed.editing);
    EXPECT_EQ(s.line(4, 1, 4), "four");
    EXPECT_EQ(s.line(5, 1, 4), "    ");
    EXPECT_EQ(s.line(88, 1, 4), "    ");
}

TEST(InputReadFailure, NoReadsTheRecordAgain) {
    Session s;
    s.files.files["PIC.IMG"] = picture;
    s.files.failRead[5] = 1;
    s.runProgramWith("\"PIC\" Enter Enter \"no\" Enter");
    EXPECT_EQ(s.line(5, 1, 4), "five");
    EXPECT_EQ(s.line(88, 1, 4), "last");
}

TEST(OutputOpenFailure, AsksOnRow25) {
    Session s;
    s.ed.state.outputFileName = "OUT.IMG";
    s.enter();
    s.files.failOpenForWriting = 1;
    s.press("C-End");  // the keys end while the question waits
    EXPECT_EQ(s.row(25, 1, 31), "Output open error abort (Y/N)? ");
}

TEST(OutputOpenFailure, YesOnSaveAndContinueKeepsEditingAndTheFile) {
    Session s;
    s.files.files["OUT.IMG"] = picture;
    s.ed.state.outputFileName = "OUT.IMG";
    s.enter();
    s.at(3, 3);
    s.files.failOpenForWriting = 1;
    s.press("\"x\" C-End \"y\" Enter");
    EXPECT_EQ(s.files.files["OUT.IMG"], picture);
    EXPECT_TRUE(s.ed.editing);
    EXPECT_EQ(s.row(25, 11, 20), "....^....2");
    EXPECT_EQ(s.screen().cursorRow(), 3);
    EXPECT_EQ(s.screen().cursorColumn(), 4);
}

TEST(OutputOpenFailure, YesOnSaveAndExitKeepsThePageInTheEditor) {
    Session s;
    s.ed.state.outputFileName = "OUT.IMG";
    s.enter();
    s.files.failOpenForWriting = 1;
    s.press("\"keep me\" End \"y\" Enter");
    EXPECT_TRUE(s.ed.editing);
    EXPECT_EQ(s.line(1, 1, 7), "keep me");
    EXPECT_TRUE(s.files.files.empty());
    s.press("End");  // a later save goes through
    EXPECT_EQ(s.files.files["OUT.IMG"], pictureBytes({{1, "keep me"}}));
    EXPECT_FALSE(s.ed.editing);
}

TEST(WriteFailure, YesLeavesTheFileExactlyAsItWas) {
    Session s;
    s.files.files["OUT.IMG"] = picture + "tail";
    s.ed.state.outputFileName = "OUT.IMG";
    s.enter();
    s.files.failWrite[10] = 1;
    s.press("\"new\" End \"y\" Enter");
    EXPECT_EQ(s.files.files["OUT.IMG"], picture + "tail");
    EXPECT_TRUE(s.ed.editing);
}

TEST(WriteFailure, TheWordYesCountsAsNoAndTheRecordIsWrittenAgain) {
    Session s;
    s.files.files["OUT.IMG"] = picture + "tail";
    s.ed.state.outputFileName = "OUT.IMG";
    s.enter();
    s.files.failWrite[10] = 2;
    s.press("\"new\" C-End \"yes\" Enter \"\" Enter");
    std::string expected = pictureBytes({{1, "new"}}) + "tail";
    EXPECT_EQ(s.files.files["OUT.IMG"], expected);
    EXPECT_TRUE(s.ed.editing);
}

TEST(ListingFailure, WaitsForAKeyAndStartsOver) {
    Session s;
    s.files.files["PIC.IMG"] = picture;
    s.files.failListing = 1;
    s.runProgramWith("");
    EXPECT_EQ(s.console.waits(), 1u);  // waiting for a key, not listing again
    EXPECT_EQ(s.files.failListing, 0);
}

TEST(ListingFailure, AKeyStartsTheProgramOver) {
    Session s;
    s.files.files["PIC.IMG"] = picture;
    s.files.failListing = 1;
    s.runProgramWith("Enter");
    EXPECT_EQ(s.row(6, 1, 7), "PIC.IMG");
    EXPECT_EQ(s.row(20, 1, 18), "Input Vellora File");
}

}  // namespace
