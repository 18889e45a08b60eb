/*
 * Tests, through a Session over in-memory files, how the program handles failures to open, read,
 * write or list files. Each fault counter on s.files makes that many next calls fail. Tests then
 * answer the "(Y/N)?" question on row 25: a plain Yes gives up the operation, and anything else
 * retries it. A load given up leaves a page that guards the first save over its file, as the last
 * tests show.
 */
#include <gtest/gtest.h>

#include "support/session.h"

namespace {

const std::string picture = pictureBytes({{1, "one"}, {4, "four"}, {5, "five"}, {88, "last"}});

TEST(InputOpenFailure, NoRetriesUntilTheOpenWorks) {
    Session s;
    s.files.files["PIC.IMG"] = picture;
    // Two failed opens and then the good one make the three opens counted.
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
    // Typing "x" at column 3 leaves the cursor at column 4. After Yes the file, the ruler and the
    // cursor are as they were before the save.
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
    // End saves and leaves the editor. Yes cancels that, so nothing is written and editing goes
    // on.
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
    // Record 10 fails while the old file is 7040 bytes plus "tail". Because a save commits only at
    // its end, the file keeps all of it.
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
    // Two write faults meet the answers "yes" and an empty line, and neither is a plain Yes, so
    // the record is written a third time. The writer starts from the old bytes, so "tail" stays
    // past the page.
    s.files.failWrite[10] = 2;
    s.press("\"new\" C-End \"yes\" Enter \"\" Enter");
    std::string expected = pictureBytes({{1, "new"}}) + "tail";
    EXPECT_EQ(s.files.files["OUT.IMG"], expected);
    EXPECT_TRUE(s.ed.editing);
}

TEST(ListingFailure, ShowsTheReasonOnRow6AndStillAsksForTheNames) {
    Session s;
    s.files.files["PIC.IMG"] = picture;
    // The count stays above the number of listings the run can make, so every listing fails.
    s.files.failListing = 1000;  // the directory stays unreadable
    s.runProgramWith("");
    EXPECT_EQ(trimmed(s.row(6)), "Cannot list this directory: listing fault");
    EXPECT_EQ(s.screen().cell(6, 1), (Cell{'C', 15, 0}));
    EXPECT_EQ(s.row(20, 1, 18), "Input Vellora File");
    // One wait means the program stopped at the name prompt instead of looping back to the
    // listing.
    EXPECT_EQ(s.console.waits(), 1u);  // waiting at the prompt, not starting over

    Session t;
    t.files.files["PIC.IMG"] = picture;
    t.files.failListing = 1000;
    t.runProgramWith("\"PIC\" Enter Enter Enter");
    EXPECT_TRUE(t.ed.editing);  // a typed name is loaded all the same
    EXPECT_EQ(t.line(4, 1, 4), "four");
}

TEST(ListingFailure, TheExitCodeStillEndsTheProgram) {
    Session s;
    s.files.failListing = 1000;
    // The typed name plus one key reaches the information screen and ends the run. The nine waits
    // show no wait follows it.
    s.runProgramWith("\"ZUV8061\" Enter \"x\"");
    EXPECT_EQ(s.row(16, 30, 40), "Hit any key");  // the information screen, and no wait after it
    EXPECT_EQ(s.console.waits(), 9u);
}

// A load given up leaves a page that would replace the whole picture with
// a blank or partial copy: the first save over that file asks.
TEST(AbandonedLoad, TheFirstSaveOverThatFileAsksAndNoKeepsTheFile) {
    Session s;
    s.files.files["PIC.IMG"] = picture;
    s.files.failRead[5] = 1;
    // Record 5 failed and Yes kept a partial page, so the End save over PIC.IMG asks first.
    s.runProgramWith("\"PIC\" Enter Enter \"y\" Enter End");  // the keys end while the question waits
    EXPECT_EQ(s.row(25, 1, 45), "Input was not fully loaded. Overwrite (Y/N)? ");

    Session t;
    t.files.files["PIC.IMG"] = picture;
    t.files.failOpenForReading = 1;
    // The save is refused with "n", and C-End is answered with Enter. With no writing open at all,
    // the file stays whole and editing continues.
    t.runProgramWith("\"PIC\" Enter Enter \"y\" Enter \"x\" End \"n\" Enter C-End Enter");
    EXPECT_EQ(t.files.files["PIC.IMG"], picture);
    EXPECT_EQ(t.files.writingOpens, 0);
    EXPECT_TRUE(t.ed.editing);
    EXPECT_EQ(t.line(1, 1, 4), "x   ");
    EXPECT_EQ(t.row(25, 11, 20), "....^....2");  // the ruler is back
}

TEST(AbandonedLoad, YesSavesAndLaterSavesDoNotAskAgain) {
    Session s;
    s.files.files["PIC.IMG"] = picture;
    s.files.failRead[5] = 1;
    s.runProgramWith("\"PIC\" Enter Enter \"y\" Enter C-End \"y\" Enter \"z\" C-End");
    EXPECT_EQ(s.files.files["PIC.IMG"], pictureBytes({{1, "zne"}, {4, "four"}}));
    EXPECT_EQ(s.files.writingOpens, 2);
}

TEST(AbandonedLoad, ASaveToAnotherFileDoesNotAsk) {
    Session s;
    s.files.files["PIC.IMG"] = picture;
    s.files.failOpenForReading = 1;
    // The output name OTHER differs from the loaded file, so its save does not ask and PIC.IMG
    // stays untouched.
    s.runProgramWith("\"PIC\" Enter \"OTHER\" Enter \"y\" Enter \"x\" C-End");
    EXPECT_EQ(s.files.files["OTHER.IMG"], pictureBytes({{1, "x"}}));
    EXPECT_EQ(s.files.files["PIC.IMG"], picture);
}

}  // namespace
