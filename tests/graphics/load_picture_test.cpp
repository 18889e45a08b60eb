/*
 * Tests Ctrl-L, which loads a picture file into the page. loadFileName turns the typed name into a
 * .IMG file name, and the file's 80-byte records replace page lines from the cursor's line down,
 * until the page or the file ends. When an open or a read fails, the editor asks a Y/N question:
 * yes abandons the load with the page unchanged, and no tries again. The fixture fills the page
 * with distinct lines before each load, so any line that changes shows up, and it checks that the
 * cursor and ruler come back afterwards.
 */
#include "graphics/load_picture.h"

#include <gtest/gtest.h>

#include "graphics/block_state.h"
#include "core/view.h"
#include "support/session.h"
#include "support/view_check.h"

namespace {

// The typed name is cut at its first point and to eight characters, then .IMG is added, keeping
// the typed case. A point at the start leaves nothing, so "../p.img", ".IMG" and "" all give an
// empty name.
TEST(LoadFileName, KeepsEightCharactersUpToTheFirstPoint) {
    const std::pair<const char*, const char*> cases[] = {
        {"pic", "pic.IMG"},
        {"PICTURE12.DOC", "PICTURE1.IMG"},
        {"ABCDEFGH.X", "ABCDEFGH.IMG"},
        {"ABCDEFG.H.I", "ABCDEFG.IMG"},
        {"A.B", "A.IMG"},
        {"../p.img", ""},
        {"d/part.IMG", "d/part.IMG"},
        {".IMG", ""},
        {"", ""},
    };
    for (const auto& [typed, name] : cases) EXPECT_EQ(loadFileName(typed), name) << typed;
}

// A picture whose record n starts with "rec" and n.
std::string numberedPicture(int records) {
    // The cut keeps exactly `records` records of 80 bytes, so numberedPicture(3) is 240 bytes.
    std::map<int, std::string> lines;
    for (int n = 1; n <= records; ++n) lines[n] = "rec" + std::to_string(n);
    return pictureBytes(lines).substr(0, static_cast<std::size_t>(records) * 80);
}

// The editor on the distinct page, the view from `topLine`, the cursor at
// (row, column).
struct LoadPicture : ::testing::Test {
    // s is the editor under test, and before is the distinct page it held before the load.
    Session s;
    Page before;
    void start(int topLine, int row, int column) {
        before = fillDistinct(s);
        s.enter();
        showFrom(s.ed, topLine);
        drawViewAndRuler(s.ed);
        s.at(row, column);
    }
    // Page line n as the loaded record r.
    void expectRecord(int n, int r) {
        // Record r is bytes (r - 1) * 80 to r * 80 - 1 of the 88-record picture. For example,
        // record 2 is bytes 80 to 159.
        EXPECT_EQ(s.line(n), numberedPicture(88).substr(static_cast<std::size_t>(r - 1) * 80, 80)) << "line " << n;
    }
    std::string lineBefore(int n) const {
        const Line& line = before[static_cast<std::size_t>(n - 1)];
        return std::string(line.begin(), line.end());
    }
    void expectCursorAndRulerBack(int row, int column) {
        EXPECT_EQ(s.screen().cursorRow(), row);
        EXPECT_EQ(s.screen().cursorColumn(), column);
        EXPECT_TRUE(s.screen().cursorVisible());
        // The cursor, its visibility and the ruler in columns 11 to 20 of row 25 must all return
        // once the load ends.
        EXPECT_EQ(s.row(25, 11, 20), "....^....2");
    }
};

TEST_F(LoadPicture, AsksOnABlankedStatusRow) {
    start(1, 3, 7);
    s.press("C-l");  // the keys end while the prompt waits
    // The prompt takes 24 columns of the blanked row, and 56 blanks fill the row to column 80.
    EXPECT_EQ(s.row(25), "Vellora File to load  ? " + std::string(56, ' '));
}

TEST_F(LoadPicture, FromTheFirstLineFillsTheWholePage) {
    s.files.files["pic.IMG"] = numberedPicture(88);
    start(1, 1, 1);
    s.press("C-l \"pic\" Enter");
    for (int n = 1; n <= 88; ++n) expectRecord(n, n);
    EXPECT_EQ(s.row(1, 1, 4), "rec1");
    EXPECT_EQ(s.row(24, 1, 5), "rec24");
    expectCursorAndRulerBack(1, 1);
}

TEST_F(LoadPicture, ANameInOtherCapitalsFindsTheListedPicture) {
    s.files.files["parts.img"] = numberedPicture(88);
    start(1, 1, 1);
    s.press("C-l \"PARTS\" Enter");
    expectRecord(1, 1);
    expectRecord(88, 88);
    // The name typed in capitals loads the file listed in lower case, and no file under the
    // capitalised name is created.
    EXPECT_EQ(s.files.files.count("PARTS.IMG"), 0u);
}

TEST_F(LoadPicture, FromLine80TakesRecords1To9AndRedrawsFromTheCursorRow) {
    s.files.files["PICTURE1.IMG"] = numberedPicture(88);
    start(65, 16, 40);  // line 80; the column does not matter
    markView(s);
    s.at(16, 40);
    s.press("C-l \"PICTURE12.DOC\" Enter");
    Page expected = before;
    for (int n = 80; n <= 88; ++n) {
        expectRecord(n, n - 79);
        std::copy_n(s.ed.document.line(n).begin(), 80, expected[static_cast<std::size_t>(n - 1)].begin());
    }
    expectPage(s, expected);
    expectView(s);
    expectCursorAndRulerBack(16, 40);
}

TEST_F(LoadPicture, AShortFileReplacesOnlyTheLinesItHas) {
    // Three whole records and ten bytes of a fourth.
    s.files.files["S.IMG"] = numberedPicture(3) + "0123456789";
    start(1, 5, 1);
    s.press("C-l \"S\" Enter");
    EXPECT_EQ(s.line(5, 1, 4), "rec1");
    EXPECT_EQ(s.line(7, 1, 4), "rec3");
    EXPECT_EQ(s.line(8), "0123456789" + std::string(70, ' '));
    for (int n : {1, 4, 9, 88}) EXPECT_EQ(s.line(n), lineBefore(n)) << "line " << n;
}

TEST_F(LoadPicture, NothingToLoadLeavesEverythingAsItWas) {
    // An empty name, a name that cuts to nothing, a new name and an empty file.
    for (const char* typed : {"", ".IMG", "NEW", "EMPTY"}) {
        Session t;
        t.files.files["EMPTY.IMG"] = "";
        const Page page = fillDistinct(t);
        t.enter();
        markView(t);
        t.at(4, 9);
        t.press(std::string("C-l \"") + typed + "\" Enter");
        expectPage(t, page);
        expectView(t);
        EXPECT_EQ(t.screen().cursorRow(), 4) << typed;
        EXPECT_EQ(t.screen().cursorColumn(), 9) << typed;
        EXPECT_EQ(t.row(25, 11, 20), "....^....2") << typed;
        const int opens = std::string(typed) == "NEW" || std::string(typed) == "EMPTY" ? 1 : 0;
        EXPECT_EQ(t.files.readingOpens, opens) << typed;
    }
}

TEST_F(LoadPicture, ALoadedLineReplacesABlockMarkWhoseCharacterComesBackLater) {
    s.files.files["P.IMG"] = numberedPicture(88);
    start(1, 2, 3);
    s.press("C-F3 C-F4");  // block mode, first corner at line 2, column 3
    ASSERT_EQ(s.ed.document.at(2, 3), blockMarkCharacter);
    const std::uint8_t hidden = s.ed.block.firstCorner.savedCharacter;
    s.at(1, 1);
    s.press("C-l \"P\" Enter");
    expectRecord(2, 2);
    s.press("C-F3");  // block mode off puts the hidden character back
    EXPECT_EQ(s.ed.document.at(2, 3), hidden);
    EXPECT_EQ(s.line(2, 1, 2), "re");
}

struct LoadFailure : LoadPicture {
    void SetUp() override {
        s.files.files["P.IMG"] = numberedPicture(88);
        start(1, 10, 5);  // line 10
    }
};

TEST_F(LoadFailure, OpenFailureAsksAndYesKeepsThePage) {
    s.files.failOpenForReading = 1;
    s.press("C-l \"P\" Enter");  // the keys end while the question waits
    EXPECT_EQ(s.row(25, 1, 30), "Input open error abort (Y/N)? ");
    Session t;
    t.files.files["P.IMG"] = numberedPicture(88);
    const Page page = fillDistinct(t);
    t.enter();
    t.at(10, 5);
    t.files.failOpenForReading = 1;
    t.press("C-l \"P\" Enter \"y\" Enter");
    expectPage(t, page);
    EXPECT_EQ(t.screen().cursorRow(), 10);
    EXPECT_EQ(t.screen().cursorColumn(), 5);
    EXPECT_EQ(t.row(25, 11, 20), "....^....2");
}

TEST_F(LoadFailure, OpenFailureAnsweredNoTriesAgain) {
    s.files.failOpenForReading = 2;
    s.press("C-l \"P\" Enter \"n\" Enter \"yes\" Enter");
    EXPECT_EQ(s.files.readingOpens, 3);
    expectRecord(10, 1);
    expectRecord(88, 79);
}

TEST_F(LoadFailure, ReadFailureYesLeavesNoLineLoaded) {
    // Record 30 fails to read once. Answering Y leaves the page exactly as before, including the
    // lines that records 1 to 29 would have filled.
    s.files.failRead[30] = 1;
    s.press("C-l \"P\" Enter \"Y\" Enter");
    expectPage(s, before);
    expectCursorAndRulerBack(10, 5);
}

TEST_F(LoadFailure, ReadFailureNoReadsTheRecordAgain) {
    s.files.failRead[30] = 1;
    s.press("C-l \"P\" Enter \"N\" Enter");
    expectRecord(39, 30);
    expectRecord(88, 79);
    expectRecord(10, 1);
}

}  // namespace
