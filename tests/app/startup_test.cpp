/*
 * These tests check the program's start. cutName cuts a typed name. The title screen's text,
 * colours and picture list are checked, including the count shown when the list is too long. They
 * also check how the input and output names pick, create and load a picture, the hint that
 * precedes editing, and the return to the title after End. Key scripts follow one order: input
 * name and Enter, output name and Enter, then any key at the hint. The capitalised access code
 * shows an information screen instead, and one more key ends runProgram.
 */
#include <gtest/gtest.h>

#include "app/startup.h"
#include "support/session.h"

namespace {

TEST(CutName, KeepsUpToSixCharactersBeforeTheFirstFullStop) {
    const std::pair<const char*, const char*> cases[] = {
        {"PICTURE", "PICTUR"}, {"AB.C", "AB"}, {"abc", "abc"}, {".IMG", ""}, {".", ""},
        {"", ""}, {"zuv8061", "zuv806"}, {"a.b.c", "a"}, {"Pic 12.x", "Pic 12"},
    };
    // The first six characters before the first full stop are kept, blanks included. So "zuv8061"
    // gives "zuv806", "a.b.c" gives "a", and ".IMG" gives an empty name.
    for (const auto& [typed, cut] : cases) EXPECT_EQ(cutName(typed), cut) << typed;
}

TEST(TitleScreen, ShowsTitleHeadingListAndPrompts) {
    Session s;
    s.files.files["B.IMG"] = "";
    s.files.files["a.img"] = "";
    s.files.files["notes.txt"] = "";
    s.runProgramWith("");
    EXPECT_EQ(s.row(1, 1, 43), "  GRAPHIC EDITOR ---- developed by  V O R N");
    // Each Cell compares the character together with its two colour values, so these checks fix
    // the colours of three parts of the title row.
    EXPECT_EQ(s.screen().cell(1, 3), (Cell{'G', 30, 0}));
    EXPECT_EQ(s.screen().cell(1, 18), (Cell{'-', 15, 0}));
    EXPECT_EQ(s.screen().cell(1, 37), (Cell{'V', 0, 7}));
    EXPECT_EQ(trimmed(s.row(4)), "Vellora Files in the Diskette");
    EXPECT_EQ(s.screen().cell(4, 1), (Cell{'V', 15, 1}));
    // Only names ending in .IMG, in any capitals, are listed, so notes.txt is left out. Names sit
    // in 16-column slots: "B.IMG" plus 11 blanks puts "a.img" at column 17.
    EXPECT_EQ(trimmed(s.row(6)), "B.IMG           a.img");
    EXPECT_EQ(s.screen().cell(6, 1), (Cell{'B', 7, 0}));
    EXPECT_EQ(trimmed(s.row(18)), "  Key in the File Name");
    EXPECT_EQ(s.screen().cell(18, 3), (Cell{'K', 15, 0}));
    EXPECT_EQ(s.row(20, 1, 21), "Input Vellora File   ");
    EXPECT_EQ(s.screen().cursorRow(), 20);
    // The prompt takes 18 cells and three blanks follow it, so typing starts at column 22.
    EXPECT_EQ(s.screen().cursorColumn(), 22);
}

TEST(TitleScreen, ANameTypedInOtherCapitalsOpensTheListedPicture) {
    Session s;
    s.files.files["x.img"] = pictureBytes({{1, "kept"}});
    s.runProgramWith("\"X\" Enter Enter Enter \"q\" End");
    // "X" becomes X.IMG and matches the listed x.img without regard to capitals. That file is
    // loaded, and End writes it back under its own name; "q" replaced the 'k'.
    EXPECT_EQ(s.ed.state.inputFileName, "x.img");
    EXPECT_EQ(s.files.files.count("X.IMG"), 0u);
    EXPECT_EQ(s.files.files["x.img"], pictureBytes({{1, "qept"}}));
}

TEST(TitleScreen, NamesBeyondAsciiAreUtf8OnDiskAndCodePageOnScreen) {
    Session s;
    s.files.files["caf\xc3\xa9.IMG"] = "";
    s.files.files["\xe2\x82\xac.img"] = "";
    s.runProgramWith("\"\x82t\xe9\" Enter Enter \"q\" End");
    // Names on disk are stored in UTF-8 and shown in the code page, and the third listed name
    // shows as "?". The picture just made is listed too.
    EXPECT_EQ(trimmed(s.row(6)), "caf\x82.IMG        \x82t\xe9.IMG         ?.img");  // back at the title
    // The code-page name typed at the prompt is stored as UTF-8, with .IMG added.
    EXPECT_EQ(s.ed.state.outputFileName, "\xc3\xa9t\xce\x98.IMG");
    EXPECT_EQ(s.files.files.count("\xc3\xa9t\xce\x98.IMG"), 1u);
}

TEST(TitleScreen, ALongListEndsWithHowManyMoreThereAre) {
    Session s;
    for (int i = 0; i < 70; ++i) s.files.files["P" + std::to_string(100 + i) + ".IMG"] = "";
    s.runProgramWith("");
    EXPECT_EQ(s.row(6, 1, 8), "P100.IMG");
    // There are 12 rows (6 to 17) of five 16-column slots, so 60 slots. The last slot, at column
    // 65, holds the note, so 59 names show and 70 - 59 = 11 are counted.
    EXPECT_EQ(trimmed(s.row(17, 65)), "+11 more");
    EXPECT_EQ(trimmed(s.row(18)), "  Key in the File Name");
}

TEST(TitleScreen, NoPicturesGivesTheMessageAndStillAsks) {
    Session s;
    s.runProgramWith("");
    EXPECT_EQ(trimmed(s.row(6)), "No Vellora Files on Disc");
    EXPECT_EQ(s.screen().cell(6, 1), (Cell{'N', 15, 0}));
    // An empty list gives one beep and a message in place of the list; the prompt still follows.
    EXPECT_EQ(s.screen().beeps(), 1u);
    EXPECT_EQ(s.row(20, 1, 18), "Input Vellora File");
}

TEST(TitleScreen, InputNameIsLoadedAndAlsoTheOutputWhenOutputIsEmpty) {
    Session s;
    s.files.files["PICTUR.IMG"] = pictureBytes({{1, "first line"}});
    // "PICTURE.IMG" is cut to "PICTUR" before .IMG is added. The empty output name then takes the
    // input's name.
    s.runProgramWith("\"PICTURE.IMG\" Enter Enter");
    EXPECT_EQ(s.ed.state.inputFileName, "PICTUR.IMG");
    EXPECT_EQ(s.ed.state.outputFileName, "PICTUR.IMG");
    EXPECT_EQ(s.line(1, 1, 10), "first line");
    EXPECT_EQ(s.row(25, 1, 70), "Press CTRL-HOME for Help during Editing ...  Hit return to Continue.. ");
    EXPECT_EQ(s.screen().cell(25, 1).foreground, 15);
}

TEST(TitleScreen, AnyKeyAtTheHintStartsTheEditor) {
    Session s;
    s.files.files["PIC.IMG"] = pictureBytes({{1, "hello"}});
    s.runProgramWith("\"PIC\" Enter Enter \"q\"");
    EXPECT_TRUE(s.ed.editing);
    EXPECT_EQ(s.row(1, 1, 5), "hello");
    EXPECT_EQ(s.row(25, 1, 2), " 1");
    EXPECT_EQ(s.line(1, 1, 5), "hello");  // the key that ended the wait typed nothing
}

TEST(TitleScreen, EmptyInputStartsABlankPageSavedUnderTheOutputName) {
    Session s;
    // An empty input name reads no file. The output "NEW" becomes NEW.IMG, the typed "x" is saved
    // by End, and End returns to the title.
    s.runProgramWith("Enter \"NEW\" Enter Enter \"x\" End");
    EXPECT_EQ(s.files.readingOpens, 0);
    ASSERT_EQ(s.files.files.count("NEW.IMG"), 1u);
    EXPECT_EQ(s.files.files["NEW.IMG"], pictureBytes({{1, "x"}}));
    EXPECT_EQ(s.row(1, 1, 16), "  GRAPHIC EDITOR");  // back at the title screen
}

TEST(TitleScreen, MissingInputIsCreatedEmpty) {
    Session s;
    // The keys run out at the hint, so the empty abc.IMG was already made when the names were
    // taken.
    s.runProgramWith("\"abc\" Enter Enter");
    ASSERT_EQ(s.files.files.count("abc.IMG"), 1u);
    EXPECT_EQ(s.files.files["abc.IMG"], "");
}

TEST(TitleScreen, BothNamesEmptyIsAFreshLaunch) {
    Session s;
    s.ed.state.lineBuffer[0] = 'K';
    s.ed.state.searchText = "old";
    s.ed.state.blockMode = true;
    // "." is cut to an empty name. With the output empty too, the state set up above is reset, and
    // the prompt is shown again.
    s.runProgramWith("\".\" Enter Enter");
    EXPECT_EQ(s.ed.state.lineBuffer, Document::blankLine());
    EXPECT_EQ(s.ed.state.searchText, "");
    EXPECT_FALSE(s.ed.state.blockMode);
    EXPECT_EQ(s.row(20, 1, 18), "Input Vellora File");  // asked again
}

TEST(TitleScreen, StateOfThePreviousPageSurvivesTheReturn) {
    Session s;
    // The first page sets lastTyped to 'z' and turns G MODE on with C-F10. After End and the
    // second opening, lastTyped still holds 'z' but G MODE is off.
    s.runProgramWith("\"A\" Enter Enter Enter \"z\" C-F10 End \"B\" Enter Enter Enter");
    EXPECT_EQ(s.ed.state.outputFileName, "B.IMG");
    EXPECT_EQ(s.ed.state.lastTyped, 'z');
    EXPECT_FALSE(s.ed.state.graphicMode);
    EXPECT_EQ(s.line(1), std::string(80, ' '));  // the title screen blanked the page
}

TEST(AccessCode, ShowsTheInformationScreenAndEndsAfterOneKey) {
    Session s;
    s.console.type("ZUV8061");
    s.console.push(KeyCode::typed(13));
    s.console.push(KeyCode::typed('k'));
    // The capitalised code and Enter show the information screen; the following 'k' ends
    // runProgram with no key left.
    runProgram(s.ed);  // returns: the program ends
    EXPECT_EQ(s.console.pending(), 0u);
    bool found = false;
    for (int r = 1; r <= 25; ++r) found = found || trimmed(s.row(r)).find("Hit any key") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST(AccessCode, InSmallLettersIsAnOrdinaryName) {
    Session s;
    // In small letters the code is only cut to six characters like any other name.
    s.runProgramWith("\"zuv8061\" Enter Enter");
    EXPECT_EQ(s.ed.state.inputFileName, "zuv806.IMG");
}

}  // namespace
