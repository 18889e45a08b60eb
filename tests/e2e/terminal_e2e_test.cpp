// The real program in a real terminal: tmux runs the built binary in an
// 80 x 25 pane, types into it and reads the pane back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/tmux_pane.h"
#include "support/read_file.h"

namespace {

namespace fs = std::filesystem;
using e2e::Pane;
using e2e::haveTmux;
using e2e::run;
using namespace std::chrono_literals;

// Each test gets a fresh scratch directory, skips when tmux is missing, and starts its own Pane in
// that directory, so files the program writes land there.
class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
        // Naming the directory after the running test keeps each test's files apart.
        dir_ = e2e::freshDirectory("e2e", ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { e2e::removeDirectory(dir_); }

    // From the input-name prompt to the editor: names, then a key at the hint.
    static void openPicture(Pane& pane, const std::string& name) {
        // A failed ASSERT here returns only from this helper, not from the calling test, so the
        // test goes on with its next step.
        ASSERT_TRUE(e2e::openPicture(pane, name)) << pane.screen();
    }

    // From the input-name prompt to the end of a program started with
    // `exitStatus` after it: the access code, then a key.
    static void endProgram(Pane& pane) {
        ASSERT_TRUE(pane.waitForText("Input Vellora File")) << pane.screen();
        // The access code is typed at the same prompt as a picture name; the hint that follows
        // needs one more key before the program ends.
        pane.type("ZUV8061");
        pane.press("Enter");
        ASSERT_TRUE(pane.waitForText("Hit any key")) << pane.screen();
        pane.press("x");
        // Only a pane started with exitStatus_ prints this line, so other panes would make this
        // wait fail.
        ASSERT_TRUE(pane.waitForText("exit status 0")) << pane.screen();
    }

    fs::path dir_;
    const std::string program_ = VELLORA_BINARY;
    // Runs the program and then shows its exit status, keeping the pane.
    const std::string exitStatus_ = program_ + "; echo \"exit status $?\"; exec sleep 60";
};

TEST_F(EndToEnd, TitleScreenListsThePictures) {
    // A blank page of 88 lines of 80 columns, so the title screen has one picture to list.
    std::ofstream(dir_ / "X.IMG") << std::string(88 * 80, ' ');
    Pane pane(dir_, program_);
    ASSERT_TRUE(pane.waitForText("Input Vellora File")) << pane.screen();
    EXPECT_NE(pane.row(1).find("GRAPHIC EDITOR"), std::string::npos) << pane.screen();
    EXPECT_NE(pane.screen().find("Vellora Files in the Diskette"), std::string::npos);
    // The list of pictures starts on row 6.
    EXPECT_EQ(pane.row(6).substr(0, 5), "X.IMG") << pane.screen();
}

TEST_F(EndToEnd, EditsSavesAndReloadsAPicture) {
    Pane pane(dir_, program_);
    openPicture(pane, "NEW");
    pane.type("Hi");
    // F6 draws the line character that the pane then shows after Hi.
    pane.press("F6");
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(1).rfind("Hi\u2500", 0) == 0; })) << pane.screen();
    pane.press("End");
    // End saves and goes back to the title screen, where the new picture is now listed on row 6.
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(6).rfind("NEW.IMG", 0) == 0; })) << pane.screen();
    EXPECT_NE(pane.row(1).find("GRAPHIC EDITOR"), std::string::npos);

    const std::string saved = readFile(dir_ / "NEW.IMG");
    ASSERT_EQ(saved.size(), 7040u);
    // The pane shows the line as U+2500, while the file keeps one byte for it followed by the
    // blank rest of the line.
    EXPECT_EQ(saved.substr(0, 4), "Hi\xc4 ");

    openPicture(pane, "NEW");
    // Reopening the saved picture shows the same first line.
    EXPECT_EQ(pane.row(1), "Hi\u2500") << pane.screen();
}

// Ctrl-Home in the editor, through every help page and a panel of page 1,
// and back to the picture with the cursor where it was.
TEST_F(EndToEnd, HelpPagesAndBack) {
    Pane pane(dir_, program_);
    openPicture(pane, "NEW");
    pane.type("Hi");
    // Waiting for Hi makes sure both keys were handled before Ctrl-Home arrives.
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(1) == "Hi"; })) << pane.screen();
    // Waits until a row begins with the given text; the pane may still be redrawing.
    const auto shows = [&](int row, const std::string& start) {
        return pane.waitUntil([&] { return pane.row(row).rfind(start, 0) == 0; });
    };

    pane.press("C-Home");
    ASSERT_TRUE(shows(1, "H E L P                          V e l l o r a  A Graphics Editor by M/s V O R N"))
        << pane.screen();
    EXPECT_EQ(pane.row(25), "Press any Key to continue Help and ESC to return back to editing ...");
    EXPECT_EQ(pane.row(19), "   CTRL-HOME  - Help              PG UP/DN     - Previous / Next Pages");

    // Any key but Esc moves on to the next help page.
    pane.type("x");
    ASSERT_TRUE(shows(1, "H E L P - 1")) << pane.screen();
    EXPECT_EQ(pane.row(6), "F1│    ┌    │    ┐    │F2  F1│    ╔    │    ╗    │F2  F1│  PASTE  │   CUT   │F2");
    // Black on the bright white background, which tmux has.
    EXPECT_NE(pane.rowWithColours(1).find("\x1b[107mM/s V O R N"), std::string::npos) << pane.rowWithColours(1);

    // On page 1, b opens the block panel in the lower rows while the page title and key table
    // stay.
    pane.type("b");
    ASSERT_TRUE(shows(17, "Block Features   B MODE, B MARK, B ERASE, B COPY,B MOVE")) << pane.screen();
    EXPECT_EQ(pane.row(23), "  as the Block. Invalid Block usage causes a BEEP. Max Block size is 48 Rows");
    EXPECT_EQ(pane.row(1).substr(0, 11), "H E L P - 1");
    EXPECT_EQ(pane.row(3), "         Unshift                     Shift                       CTRL");

    pane.type("x");
    ASSERT_TRUE(shows(1, "H E L P - 2")) << pane.screen();
    EXPECT_EQ(pane.row(18).substr(0, 26), "to Current Cursor Position");
    EXPECT_NE(pane.row(18).find("Print Help   Special Effects"), std::string::npos) << pane.screen();

    pane.type("x");
    ASSERT_TRUE(shows(1, "H E L P - 3")) << pane.screen();
    EXPECT_EQ(pane.row(25), "Hit any key to continue editing ....");
    EXPECT_EQ(pane.row(22), "            Flow Chart Symbols");

    // Esc returns from the last help page straight to the picture.
    pane.press("Escape");
    ASSERT_TRUE(shows(1, "Hi")) << pane.screen();
    // The ruler's end on row 25 shows the status row has been redrawn as well.
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(25).find("vorn") != std::string::npos; })) << pane.screen();
    EXPECT_EQ(pane.row(1), "Hi");
    EXPECT_EQ(pane.row(3), "");
    // tmux counts from 0, so row 0, column 2 is just after Hi, where the cursor was before help.
    EXPECT_EQ(pane.format("cursor_y"), "0");
    EXPECT_EQ(pane.format("cursor_x"), "2");
}

TEST_F(EndToEnd, AccessCodeEndsTheProgramAndLeavesTheTerminalAsItWas) {
    // The echo before the program leaves text on the normal screen, so seeing it at the end shows
    // the program left the alternate screen.
    Pane pane(dir_, "echo before; " + program_ + "; echo \"exit status $?\"; exec sleep 60");
    ASSERT_TRUE(pane.waitForText("Input Vellora File")) << pane.screen();
    EXPECT_EQ(pane.format("alternate_on"), "1");
    pane.type("ZUV8061");
    pane.press("Enter");
    ASSERT_TRUE(pane.waitForText("Hit any key")) << pane.screen();
    pane.press("x");
    ASSERT_TRUE(pane.waitForText("exit status 0")) << pane.screen();
    const std::string screen = pane.screen();
    // The program's last hint must not be left on the normal screen.
    EXPECT_EQ(screen.find("Hit any key"), std::string::npos) << screen;
    EXPECT_NE(screen.find("before"), std::string::npos) << screen;
    EXPECT_EQ(pane.format("alternate_on"), "0");
    // The cursor is shown again once the program has ended.
    EXPECT_EQ(pane.format("cursor_flag"), "1");
}

TEST_F(EndToEnd, HangUpKeepsTheOpenPageBesideItsFile) {
    // The shell reports the exit status: tmux itself is slow to notice a
    // pane's process end now and then.
    Pane pane(dir_, program_ + " & echo $! > vellora.pid; wait $!; echo $? > exit.status");
    openPicture(pane, "NAME");
    pane.type("Hi");
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(1).rfind("Hi", 0) == 0; })) << pane.screen();
    const std::string pid = readFile(dir_ / "vellora.pid");
    ASSERT_FALSE(pid.empty());
    run("kill -HUP " + pid);
    ASSERT_TRUE(pane.waitUntil([&] { return !readFile(dir_ / "exit.status").empty(); })) << pane.screen();
    EXPECT_EQ(readFile(dir_ / "exit.status"), std::to_string(128 + SIGHUP) + "\n");
    // The open page is kept beside NAME.IMG with a .save suffix, holding the typed Hi.
    const std::string saved = readFile(dir_ / "NAME.IMG.save");
    ASSERT_EQ(saved.size(), 7040u);
    EXPECT_EQ(saved.substr(0, 3), "Hi ");
}

TEST_F(EndToEnd, AKeyTheEditorDoesNotUseStillEndsTheWaitAtTheHint) {
    Pane pane(dir_, program_);
    ASSERT_TRUE(pane.waitForText("Input Vellora File")) << pane.screen();
    pane.type("PIC");
    // Two Enters after the name lead to the hint this test waits on.
    pane.press("Enter Enter");
    ASSERT_TRUE(pane.waitForText("Hit return to Continue")) << pane.screen();
    // F12 is a key the editor does not use, yet it still ends the wait at the hint.
    pane.press("F12");
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(25).find("vorn") != std::string::npos; })) << pane.screen();
    pane.type("a");
    // Row 1 holding only a shows that F12 typed nothing into the picture.
    EXPECT_TRUE(pane.waitUntil([&] { return pane.row(1) == "a"; })) << pane.screen();
}

TEST_F(EndToEnd, KeysTypedWhileTheWindowIsTooSmallAreIgnored) {
    Pane pane(dir_, program_);
    openPicture(pane, "SMALL");
    pane.type("Hi");
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(1) == "Hi"; })) << pane.screen();
    // 30 by 6 is smaller than the 80 by 25 the editor draws, so it shows a request to enlarge the
    // window.
    pane.resize(30, 6);
    ASSERT_TRUE(pane.waitForText("Please make the window")) << pane.screen();
    // Unseen, Esc and y would have thrown the page away.
    pane.press("Escape");
    pane.type("y");
    pane.type("zz");
    // Gives the editor time to read and drop the keys before the window grows again.
    std::this_thread::sleep_for(300ms);
    pane.resize(80, 25);
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(25).find("vorn") != std::string::npos; })) << pane.screen();
    // Hi unchanged shows none of Esc, y or zz reached the picture.
    EXPECT_EQ(pane.row(1), "Hi") << pane.screen();
    pane.type("!");
    EXPECT_TRUE(pane.waitUntil([&] { return pane.row(1) == "Hi!"; })) << pane.screen();
}

// A printout: the kind key at the prompt, then the file until it holds `size` bytes.
std::string printTo(Pane& pane, const fs::path& file, const std::string& kind, std::size_t size) {
    pane.press("C-p");
    // Returns a message with the screen instead of the printout, so the caller's comparison fails
    // and shows where it stopped.
    if (!pane.waitForText("Set the Printer and Hit")) return "no printer prompt:\n" + pane.screen();
    pane.type(kind);
    // The result of the wait is not checked: if the size is never reached, whatever arrived is
    // returned and the comparison shows the difference.
    pane.waitUntil([&] { return readFile(file).size() >= size; });
    // The file is read again after the wait, so the returned bytes are those present at that
    // moment.
    return readFile(file);
}

// One line of 80 characters with the printer line end.
std::string printerLine(const std::string& text) { return text + std::string(80 - text.size(), ' ') + "\r\n"; }

// n blank printer lines of 82 bytes each.
std::string blankPrinterLines(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += printerLine("");
    return out;
}

TEST_F(EndToEnd, APrintoutLandsInPrinterPrn) {
    // With the variable removed, the printout goes to PRINTER.PRN in the working directory.
    Pane pane(dir_, "env -u VELLORA_PRINTER " + program_);
    openPicture(pane, "P");
    pane.type("Hi");
    // One line with Hi and 87 blank lines give all 88 lines of the page, between the opening and
    // closing sequences of kind e: 2 + 88 * 82 + 2 bytes.
    const std::string expected = "\x1b" "0" + printerLine("Hi") + blankPrinterLines(87) + "\x1b" "1";
    EXPECT_EQ(printTo(pane, dir_ / "PRINTER.PRN", "e", expected.size()), expected);
    // The editor goes on with the cursor where it was.
    pane.type("!");
    EXPECT_TRUE(pane.waitUntil([&] { return pane.row(1) == "Hi!"; })) << pane.screen();
}

TEST_F(EndToEnd, StopAndContinueGiveTheTerminalBackAndTakeItAgain) {
    // An interactive bash has job control, so a stopped editor is reported and fg brings it back.
    Pane pane(dir_, "exec bash --norc --noprofile -i");
    // The shell writes its own pid so the test can find the editor, its child process.
    pane.type("PS1='shell> '; echo $$ > shell.pid");
    pane.press("Enter");
    ASSERT_TRUE(pane.waitUntil([&] { return !readFile(dir_ / "shell.pid").empty(); })) << pane.screen();
    std::string shell = readFile(dir_ / "shell.pid");
    // Drops the newline echo added.
    shell.pop_back();
    pane.type(program_);
    pane.press("Enter");
    openPicture(pane, "STOP");
    pane.type("Hi");
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(1) == "Hi"; })) << pane.screen();

    // Linux lists a process's children under /proc; the editor is the shell's only running child
    // here.
    std::string editor = readFile("/proc/" + shell + "/task/" + shell + "/children");
    while (!editor.empty() && (editor.back() == ' ' || editor.back() == '\n')) editor.pop_back();
    ASSERT_FALSE(editor.empty());
    // Sent from outside, as a terminal would on Ctrl-Z.
    run("kill -TSTP " + editor);
    // bash reports the stopped job, so the editor has already handed the terminal back.
    ASSERT_TRUE(pane.waitForText("Stopped")) << pane.screen();
    EXPECT_EQ(pane.format("alternate_on"), "0");
    EXPECT_EQ(pane.format("mouse_button_flag"), "0");
    EXPECT_EQ(pane.format("mouse_sgr_flag"), "0");
    EXPECT_EQ(pane.format("keypad_flag"), "0");
    // No ruler on screen: the editor's screen was left, not merely covered.
    EXPECT_EQ(pane.screen().find("vorn"), std::string::npos) << pane.screen();

    // fg resumes the editor, which must take the terminal back and redraw.
    pane.type("fg");
    pane.press("Enter");
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(1) == "Hi"; })) << pane.screen();
    EXPECT_EQ(pane.format("alternate_on"), "1");
    EXPECT_EQ(pane.format("mouse_button_flag"), "1");
    EXPECT_EQ(pane.format("mouse_sgr_flag"), "1");
    EXPECT_EQ(pane.format("keypad_flag"), "1");
    EXPECT_NE(pane.row(25).find("vorn"), std::string::npos) << pane.screen();
    pane.type("!");  // one key, no Enter: the terminal is raw again
    EXPECT_TRUE(pane.waitUntil([&] { return pane.row(1) == "Hi!"; })) << pane.screen();
}

// tmux passes the keypad's application mode on and then sends SS3 forms for
// the keypad: Enter is Enter, the digits and signs are typed, and the mode is
// given back at the end.
TEST_F(EndToEnd, TheKeypadInApplicationModeTypesAndEnters) {
    // Started with exitStatus_ so endProgram can see the program end.
    Pane pane(dir_, exitStatus_);
    openPicture(pane, "KEYPAD");
    EXPECT_EQ(pane.format("keypad_flag"), "1");
    // KP1, KP. and KP+ type on row 1, KPEnter moves to row 2, and KP9 and KP* type there.
    pane.press("KP1 KP. KP+ KPEnter KP9 KP*");
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(2) == "9*"; })) << pane.screen();
    EXPECT_EQ(pane.row(1), "1.+");
    pane.press("End");
    endProgram(pane);
    // After the end the keypad is back in its normal mode.
    EXPECT_EQ(pane.format("keypad_flag"), "0");
}

// Ctrl-Ins sends the picture as the terminal's clipboard sequence, which
// tmux keeps in its paste buffer; a bracketed paste of a box drawn in Unicode
// lands as a block at the cursor; after the end a paste is plain again.
TEST_F(EndToEnd, CtrlInsFillsTmuxsBufferAndAPasteLandsAsABlock) {
    Pane pane(dir_, exitStatus_);
    pane.allowClipboard();
    openPicture(pane, "CLIP");
    // The F keys draw the two-row box the buffer is expected to hold, and Ctrl-Ins copies it.
    pane.press("F1 F6 F2 Enter F3 F6 F4 C-IC");
    ASSERT_TRUE(pane.waitUntil([&] { return pane.pasteBuffer() == "\u250c\u2500\u2510\n\u2514\u2500\u2518\n"; }))
        << pane.pasteBuffer();
    EXPECT_TRUE(pane.waitForText("Copied 2 lines to the clipboard")) << pane.screen();

    pane.press("Enter Enter Tab");  // row 4, column 9
    // Three rows are pasted, so the block spans rows 4 to 6 from column 9.
    pane.paste("\u2554\u2550\u2557\n\u2551x\u2551\n\u255a\u2550\u255d");
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(6) == "        \u255a\u2550\u255d"; })) << pane.screen();
    EXPECT_EQ(pane.row(4), "        \u2554\u2550\u2557");
    EXPECT_EQ(pane.row(5), "        \u2551x\u2551");
    // Zero-based 5,11 is row 6, column 12, just right of the block's last row.
    EXPECT_EQ(pane.format("cursor_y") + "," + pane.format("cursor_x"), "5,11");
    // The copy message on row 25 is gone once the paste lands.
    EXPECT_EQ(pane.row(25).find("Copied"), std::string::npos) << pane.row(25);
    // One undo removes the whole pasted block, rows 4 and 6 alike.
    pane.press("C-z");
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(4).empty() && pane.row(6).empty(); })) << pane.screen();
    // Redo puts the block back so End saves it.
    pane.press("C-y End");
    endProgram(pane);
    // Offset 3 * 80 + 8 is row 4, column 9 of the saved page, where the block's top row lies as
    // the file's one-byte codes.
    EXPECT_EQ(readFile(dir_ / "CLIP.IMG").substr(3 * 80 + 8, 3), "\xc9\xcd\xbb");

    pane.paste("after");
    ASSERT_TRUE(pane.waitForText("after")) << pane.screen();
    // After the program has ended, the paste reaches the shell without the bracketed-paste
    // markers.
    EXPECT_EQ(pane.screen().find("200~"), std::string::npos) << pane.screen();
}

// VELLORA_CLIPBOARD='|command' hands the copy to the command instead.
TEST_F(EndToEnd, ACopyGoesToTheCommandTheVariableNames) {
    // A leading | names a command that receives the copied text on its input.
    Pane pane(dir_, "VELLORA_CLIPBOARD='|cat > copied.txt' " + program_);
    openPicture(pane, "CMD");
    pane.type("Hi");
    pane.press("C-IC");
    ASSERT_TRUE(pane.waitUntil([&] { return readFile(dir_ / "copied.txt") == "Hi\n"; })) << readFile(dir_ / "copied.txt");
    // One line gives the singular form of the message.
    EXPECT_TRUE(pane.waitForText("Copied 1 line to the clipboard")) << pane.screen();
}

TEST_F(EndToEnd, APrintoutGoesToTheCommandTheVariableNames) {
    Pane pane(dir_, "VELLORA_PRINTER='|cat > got.prn' " + program_);
    openPicture(pane, "P");
    pane.press("F1");  // ┌
    // Kind c frames the printout with other sequences than kind e, and the drawn character is sent
    // as a sequence of its own; the line is still 82 bytes in all.
    const std::string expected = "\x1b" "B\x1b#\xb8\x1b$" + std::string(79, ' ') + "\r\n" + blankPrinterLines(87) + "\x1b" "A";
    EXPECT_EQ(printTo(pane, dir_ / "got.prn", "c", expected.size()), expected);
    // With the variable set, no default printer file is made.
    EXPECT_FALSE(fs::exists(dir_ / "PRINTER.PRN"));
}

TEST_F(EndToEnd, APrinterThatFailsAsksAndKeepsThePage) {
    // On Linux every write to /dev/full fails, so printing fails at once.
    Pane pane(dir_, "VELLORA_PRINTER=/dev/full " + program_);
    openPicture(pane, "P");
    pane.type("Hi");
    pane.press("C-p");
    ASSERT_TRUE(pane.waitForText("Set the Printer and Hit")) << pane.screen();
    pane.type("e");
    ASSERT_TRUE(pane.waitForText("Printer error. Quit printing (Y/N)?")) << pane.screen();
    // y and Enter give up the printout and return to the picture.
    pane.type("y");
    pane.press("Enter");
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(25).find("Printer error") == std::string::npos; })) << pane.screen();
    pane.type("!");
    // The page survived the failed printout: the next key types after Hi.
    EXPECT_TRUE(pane.waitUntil([&] { return pane.row(1) == "Hi!"; })) << pane.screen();
}

// A command that takes the printout and then does not end: the editor waits
// for it with the keyboard, and a signal still keeps the page.
TEST_F(EndToEnd, APrinterCommandThatDoesNotEndHoldsNeitherKeysNorSignals) {
    // The command reads the whole printout and then keeps running for a minute.
    const std::string printer = "VELLORA_PRINTER='|cat > got.prn; sleep 60' ";
    const std::size_t printout = 2 + 88 * 82 + 2;
    {
        Pane pane(dir_, printer + program_);
        openPicture(pane, "P");
        pane.type("Hi");
        EXPECT_EQ(printTo(pane, dir_ / "got.prn", "e", printout).size(), printout);
        // A key while the command runs brings the question to quit printing.
        pane.type("x");
        ASSERT_TRUE(pane.waitForText("Quit printing (Y/N)?")) << pane.screen();
        pane.type("y");
        pane.press("Enter");
        ASSERT_TRUE(pane.waitUntil([&] { return pane.row(25).find("Quit printing") == std::string::npos; }))
            << pane.screen();
        pane.type("!");
        EXPECT_TRUE(pane.waitUntil([&] { return pane.row(1) == "Hi!"; })) << pane.screen();
    }
    // Removed so the next printTo waits for a new printout, not the old file.
    fs::remove(dir_ / "got.prn");
    Pane pane(dir_, printer + program_ + " & echo $! > vellora.pid; wait $!; echo $? > exit.status");
    openPicture(pane, "NAME");
    pane.type("Hi");
    ASSERT_EQ(printTo(pane, dir_ / "got.prn", "e", printout).size(), printout);
    // The signal arrives while the command is still running.
    run("kill -TERM " + readFile(dir_ / "vellora.pid"));
    ASSERT_TRUE(pane.waitUntil([&] { return !readFile(dir_ / "exit.status").empty(); })) << pane.screen();
    EXPECT_EQ(readFile(dir_ / "exit.status"), std::to_string(128 + SIGTERM) + "\n");
    // The page is still kept beside its file, as in the hang-up test.
    EXPECT_EQ(readFile(dir_ / "NAME.IMG.save").substr(0, 3), "Hi ");
}

// SGR mouse reports of the left button and the wheel at a screen cell.
std::string mouseReport(int buttons, int row, int column, char final = 'M') {
    // SGR form: column before row, both counting from 1; M is a press or motion, m a release.
    return "\x1b[<" + std::to_string(buttons) + ";" + std::to_string(column) + ";" + std::to_string(row) + final;
}

TEST_F(EndToEnd, TheMouseClicksTurnsTheViewAndDrawsAndIsGivenBackAtTheEnd) {
    Pane pane(dir_, exitStatus_);
    openPicture(pane, "MOUSE");
    EXPECT_EQ(pane.format("mouse_button_flag"), "1");
    EXPECT_EQ(pane.format("mouse_sgr_flag"), "1");

    pane.send(mouseReport(0, 5, 10) + mouseReport(0, 5, 10, 'm'));
    ASSERT_TRUE(pane.waitUntil([&] { return pane.format("cursor_y") == "4" && pane.format("cursor_x") == "9"; }))
        << pane.screen();
    EXPECT_EQ(pane.row(25).substr(0, 2), " 5");

    pane.press("C-t");
    // In line mode, a press at 2,2, motion with the left button held (32) to 2,4 and 3,6, and a
    // release draw a line that turns down into row 3.
    pane.send(mouseReport(0, 2, 2) + mouseReport(32, 2, 4) + mouseReport(32, 3, 6) + mouseReport(0, 3, 6, 'm'));
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(2) == " \u2500\u2500\u2500\u2500\u2510"; })) << pane.screen();
    EXPECT_EQ(pane.row(3), "     \u2502");
    // The line mode indicator is on the status row while drawing.
    EXPECT_NE(pane.row(25).find("LIN\u2500"), std::string::npos) << pane.row(25);

    pane.send(mouseReport(65, 10, 10));  // the wheel, down: lines 4 to 27 shown
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(25).substr(0, 2) == " 4"; })) << pane.screen();
    EXPECT_EQ(pane.row(2), "");
    // The cursor stays on the top row while the view moves down.
    EXPECT_EQ(pane.format("cursor_y"), "0");

    pane.press("End");
    ASSERT_TRUE(pane.waitForText("Input Vellora File")) << pane.screen();
    EXPECT_EQ(readFile(dir_ / "MOUSE.IMG").substr(80, 6), " \xc4\xc4\xc4\xc4\xbf");
    endProgram(pane);
    // After the end, mouse reporting is off again.
    EXPECT_EQ(pane.format("mouse_button_flag"), "0");
    EXPECT_EQ(pane.format("mouse_sgr_flag"), "0");
}

TEST_F(EndToEnd, MouseZeroLeavesTheMouseToTheTerminal) {
    // With the variable set to 0, the editor never turns mouse reporting on.
    Pane pane(dir_, "VELLORA_MOUSE=0 " + program_);
    ASSERT_TRUE(pane.waitForText("Input Vellora File")) << pane.screen();
    EXPECT_EQ(pane.format("mouse_button_flag"), "0");
    EXPECT_EQ(pane.format("mouse_sgr_flag"), "0");
}

TEST_F(EndToEnd, ATermSignalGivesTheMouseBack) {
    // The shell prints done once the editor has ended, so the pane stays open to be checked.
    Pane pane(dir_, program_ + " & echo $! > vellora.pid; wait $!; echo done; exec sleep 60");
    ASSERT_TRUE(pane.waitForText("Input Vellora File")) << pane.screen();
    EXPECT_EQ(pane.format("mouse_button_flag"), "1");
    run("kill -TERM " + readFile(dir_ / "vellora.pid"));
    ASSERT_TRUE(pane.waitForText("done")) << pane.screen();
    // Mouse reporting is turned off even when a TERM signal ends the editor.
    EXPECT_EQ(pane.format("mouse_button_flag"), "0");
    EXPECT_EQ(pane.format("mouse_sgr_flag"), "0");
}

}  // namespace
