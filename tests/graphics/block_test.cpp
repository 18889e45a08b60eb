#include <gtest/gtest.h>

#include <optional>

#include "core/view.h"
#include "graphics/block.h"
#include "graphics/block_state.h"
#include "support/session.h"
#include "support/view_check.h"
#include "support/test_names.h"

namespace {

// The fixture page: every cell differs from its neighbours in both
// directions, so a shifted, smeared or lost character shows.
char original(int line, int column) {
    static const Page page = distinctPage();
    return static_cast<char>(page[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(column - 1)]);
}

struct PageCell {
    int line;
    int column;
};

// A rectangle of the page, both corners included.
struct Area {
    int top, left, bottom, right;
    bool holds(int line, int column) const {
        return line >= top && line <= bottom && column >= left && column <= right;
    }
};

// Puts the session in the editor on the fixture page, the view from line 1.
void onFixturePage(Session& s) {
    fillDistinct(s);
    s.enter();
}

// Puts the cursor on a page cell: from the first screen, or with the view
// moved down as a search would move it for the lines below it.
void cursorTo(Session& s, PageCell cell) {
    const int top = cell.line <= viewRows ? 1 : std::min(cell.line, lastTopLine);
    if (s.ed.state.topLine != top) {
        showFrom(s.ed, top);
        drawViewAndRuler(s.ed);
    }
    s.at(cell.line - top + 1, cell.column);
}

// Block mode on and the first corner marked.
void startBlock(Session& s, PageCell first) {
    s.press("C-F3");
    cursorTo(s, first);
    s.press("C-F4");
}

void markCorners(Session& s, PageCell first, PageCell second) {
    startBlock(s, first);
    cursorTo(s, second);
    s.press("C-F4");
}

// Every page cell as it should be after the block `source` went to `to`
// (none for an erase): the block where it landed, blanks where a moved or
// erased source was left, the fixture page elsewhere.
void expectPage(Session& s, Area source, bool sourceBlanked, std::optional<PageCell> to) {
    for (int line = 1; line <= Document::lineCount; ++line) {
        for (int column = 1; column <= Document::lineLength; ++column) {
            char want = sourceBlanked && source.holds(line, column) ? ' ' : original(line, column);
            if (to) {
                const Area landed{to->line, to->column, to->line + source.bottom - source.top,
                                  to->column + source.right - source.left};
                if (landed.holds(line, column))
                    want = original(source.top + line - to->line, source.left + column - to->column);
            }
            const char got = static_cast<char>(s.ed.document.at(line, column));
            if (got != want) {
                ADD_FAILURE() << "page " << line << ":" << column << " holds '" << got << "', wants '" << want << "'";
                return;
            }
        }
    }
}

// The cursor's screen row and column.
std::pair<int, int> cursorOf(Session& s) { return {s.screen().cursorRow(), s.screen().cursorColumn()}; }

void expectBlockEnded(Session& s) {
    EXPECT_FALSE(s.ed.state.blockMode);
    EXPECT_FALSE(s.ed.block.firstCorner.isSet());
    EXPECT_FALSE(s.ed.block.secondCorner.isSet());
}

TEST(BMark, MarksShowInThePageAndOnScreenAndKeepTheRealCharacters) {
    Session s;
    onFixturePage(s);
    markCorners(s, {3, 7}, {5, 9});
    for (const PageCell& c : {PageCell{3, 7}, PageCell{5, 9}}) {
        EXPECT_EQ(s.ed.document.at(c.line, c.column), blockMarkCharacter);
        EXPECT_EQ(s.screen().cell(c.line, c.column).code, blockMarkCharacter);
    }
    EXPECT_EQ(s.ed.block.firstCorner.savedCharacter, original(3, 7));
    EXPECT_EQ(s.ed.block.secondCorner.savedCharacter, original(5, 9));
    EXPECT_EQ(cursorOf(s), std::pair(5, 9));
    EXPECT_EQ(s.screen().beeps(), 0u);
}

TEST(BMark, OnTheLastCellOfRow24TheViewStays) {
    Session s;
    onFixturePage(s);
    startBlock(s, {24, 80});
    EXPECT_EQ(s.ed.document.at(24, 80), blockMarkCharacter);
    EXPECT_EQ(s.screen().cell(24, 80).code, blockMarkCharacter);
    EXPECT_EQ(s.ed.state.topLine, 1);
    EXPECT_EQ(cursorOf(s), std::pair(24, 80));
}

TEST(BMark, RefusedWithoutBlockMode) {
    Session s;
    onFixturePage(s);
    s.at(3, 50);
    s.press("C-F4");
    EXPECT_EQ(s.screen().beeps(), 1u);
    EXPECT_FALSE(s.ed.block.firstCorner.isSet());
    expectPage(s, {}, false, std::nullopt);
    EXPECT_EQ(s.row(25, 4, 6), rulerText().substr(3, 3));
}

// The refusal's text on the status row from column 4, bright white on black,
// with the normal colours back afterwards.
void expectMessage(Session& s, const std::string& message) {
    EXPECT_EQ(s.row(25, 4, 3 + static_cast<int>(message.size())), message);
    EXPECT_EQ(s.screen().cell(25, 4).foreground, 15);
    EXPECT_EQ(s.screen().cell(25, 4).background, 0);
    EXPECT_EQ(s.screen().foreground(), 7);
    EXPECT_EQ(s.screen().background(), 0);
}

TEST(BMark, TheSameCellTwiceIsRefusedAndAnotherCellStillWorks) {
    Session s;
    onFixturePage(s);
    startBlock(s, {3, 50});
    s.press("C-F4");
    EXPECT_EQ(s.screen().beeps(), 1u);
    expectMessage(s, "Can't define Block at the same place ");
    EXPECT_FALSE(s.ed.block.secondCorner.isSet());
    EXPECT_EQ(cursorOf(s), std::pair(3, 50));
    s.press("Down C-F4");
    EXPECT_TRUE(s.ed.block.secondCorner.isSet());
    EXPECT_EQ(s.ed.document.at(4, 50), blockMarkCharacter);
}

TEST(BMark, AThirdCornerIsRefused) {
    Session s;
    onFixturePage(s);
    markCorners(s, {3, 50}, {6, 60});
    s.at(10, 55);
    markBlockCorner(s.ed);  // called directly: the key loop would set the colours back itself
    EXPECT_EQ(s.screen().beeps(), 1u);
    expectMessage(s, "Block is already defined ");
    EXPECT_EQ(s.ed.document.at(10, 55), original(10, 55));
    EXPECT_EQ(s.ed.block.secondCorner.row, 6);
    EXPECT_EQ(cursorOf(s), std::pair(10, 55));
}

TEST(BMode, OffPutsTheRealCharactersBackAndForgetsTheCorners) {
    Session s;
    onFixturePage(s);
    markCorners(s, {2, 5}, {40, 30});  // the first corner is off the screen now
    s.at(7, 7);
    s.press("C-F3");
    expectBlockEnded(s);
    expectPage(s, {}, false, std::nullopt);
    expectView(s);
    EXPECT_EQ(s.ed.state.topLine, 40);
    EXPECT_EQ(cursorOf(s), std::pair(7, 7));
    EXPECT_EQ(s.screen().beeps(), 0u);
}

TEST(BMode, AMarkShiftedByDelStaysAndTheCornerCellGetsItsCharacter) {
    Session s;
    onFixturePage(s);
    startBlock(s, {5, 10});
    s.at(5, 4);
    s.press("DC C-F3");
    EXPECT_EQ(s.ed.document.at(5, 9), blockMarkCharacter);
    EXPECT_EQ(s.ed.document.at(5, 10), static_cast<std::uint8_t>(original(5, 10)));
    EXPECT_EQ(s.screen().cell(5, 10).code, static_cast<std::uint8_t>(original(5, 10)));
}

// Ctrl-F5, Ctrl-F6 and Ctrl-F7 with block mode off, or with one corner set.
class BlockOperationRefused : public ::testing::TestWithParam<const char*> {};

TEST_P(BlockOperationRefused, WithoutBlockModeNothingHappens) {
    Session s;
    onFixturePage(s);
    s.at(8, 8);
    s.press(GetParam());
    EXPECT_EQ(s.screen().beeps(), 1u);
    EXPECT_FALSE(s.ed.state.blockMode);
    expectPage(s, {}, false, std::nullopt);
}

TEST_P(BlockOperationRefused, WithOneCornerBlockModeAndTheCornerStay) {
    Session s;
    onFixturePage(s);
    startBlock(s, {3, 3});
    s.at(8, 8);
    s.press(GetParam());
    EXPECT_EQ(s.screen().beeps(), 1u);
    EXPECT_TRUE(s.ed.state.blockMode);
    EXPECT_TRUE(s.ed.block.firstCorner.isSet());
    EXPECT_EQ(s.ed.document.at(3, 3), blockMarkCharacter);
    EXPECT_EQ(s.ed.document.at(8, 8), static_cast<std::uint8_t>(original(8, 8)));
}

INSTANTIATE_TEST_SUITE_P(Keys, BlockOperationRefused, ::testing::Values("C-F5", "C-F6", "C-F7"), NamedAsPrinted());

TEST(BErase, BlanksTheRectangleOfAnyTwoCorners) {
    // Rows 5-10, columns 12-20, from corners given in each order.
    for (const auto& [first, second] : {std::pair{PageCell{10, 20}, PageCell{5, 12}},
                                        std::pair{PageCell{5, 20}, PageCell{10, 12}}}) {
        Session s;
        onFixturePage(s);
        markCorners(s, first, second);
        s.at(15, 1);
        s.press("C-F5");
        expectPage(s, {5, 12, 10, 20}, true, std::nullopt);
        expectBlockEnded(s);
        expectView(s);
        EXPECT_EQ(s.screen().cursorRow(), 15);
        EXPECT_EQ(s.screen().cursorColumn(), 1);
        EXPECT_EQ(s.screen().beeps(), 0u);
    }
}

struct PasteCase {
    const char* name;
    const char* key;  // C-F6 copies, C-F7 moves
    PageCell first, second;
    PageCell to;
    friend void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }
};

class BlockPaste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(BlockPaste, TheBlockLandsAtTheCursorAsItWasBefore) {
    const PasteCase& c = GetParam();
    Session s;
    onFixturePage(s);
    markCorners(s, c.first, c.second);
    cursorTo(s, c.to);
    const int row = s.screen().cursorRow();
    s.press(c.key);
    const Area source{std::min(c.first.line, c.second.line), std::min(c.first.column, c.second.column),
                      std::max(c.first.line, c.second.line), std::max(c.first.column, c.second.column)};
    expectPage(s, source, std::string(c.key) == "C-F7", c.to);
    expectBlockEnded(s);
    expectView(s);
    EXPECT_EQ(cursorOf(s), std::pair(row, c.to.column));
    EXPECT_EQ(s.screen().beeps(), 0u);
}

// The block of rows 5-10, columns 12-20 unless a case says otherwise.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockPaste,
    ::testing::Values(PasteCase{"CopyApart", "C-F6", {10, 20}, {5, 12}, {15, 40}},
                      PasteCase{"CopyOneColumnRight", "C-F6", {10, 20}, {5, 12}, {5, 13}},
                      PasteCase{"CopyDownRight", "C-F6", {5, 12}, {10, 20}, {8, 16}},
                      PasteCase{"CopyUpLeft", "C-F6", {5, 12}, {10, 20}, {3, 9}},
                      PasteCase{"CopyClippedAtBothEdges", "C-F6", {5, 12}, {10, 20}, {85, 75}},
                      PasteCase{"MoveOneColumnRight", "C-F7", {10, 20}, {5, 12}, {5, 13}},
                      PasteCase{"MoveOneRowDown", "C-F7", {5, 12}, {10, 20}, {6, 12}},
                      PasteCase{"MoveUpLeft", "C-F7", {10, 12}, {5, 20}, {3, 9}},
                      PasteCase{"MoveOntoItself", "C-F7", {5, 12}, {10, 20}, {5, 12}},
                      PasteCase{"MoveClippedAtBothEdges", "C-F7", {5, 12}, {10, 20}, {85, 75}},
                      PasteCase{"MoveClippedOverItsOwnSource", "C-F7", {5, 78}, {10, 70}, {6, 75}},
                      PasteCase{"MoveTheWholePage", "C-F7", {1, 1}, {88, 80}, {2, 2}}),
    NamedAsPrinted());

TEST(BlockByKeys, AMoveToTheNextPageOfTheView) {
    Session s;
    s.enter();
    // Rows 1-2, columns 1-2 marked; PgDn shows line 17 on top, so the
    // cursor at row 2, column 2 stands on line 18.
    s.press("\"ab\" Enter \"cd\" Home C-F3 C-F4 Down Right C-F4 NPage C-F7");
    EXPECT_EQ(s.line(1, 1, 3), "   ");
    EXPECT_EQ(s.line(2, 1, 3), "   ");
    EXPECT_EQ(s.line(18, 1, 4), " ab ");
    EXPECT_EQ(s.line(19, 1, 4), " cd ");
    EXPECT_EQ(s.row(2, 1, 4), " ab ");
    EXPECT_EQ(s.row(3, 1, 4), " cd ");
    EXPECT_EQ(cursorOf(s), std::pair(2, 2));
    EXPECT_FALSE(s.ed.state.blockMode);
}

TEST(BlockAcrossPages, MarksAreSavedAndBlockModeAndCornersCarryOverToTheNextPage) {
    Session s;
    s.runProgramWith(
        "Enter \"PIC\" Enter Enter "            // no input file, output PIC, on to the editor
        "\"hello\" Home C-F3 C-F4 Right Right C-F4 "
        "End "                                 // saved; back at the title screen
        "\"PIC\" Enter Enter Enter");          // the saved page opened again
    EXPECT_EQ(s.files.files["PIC.IMG"].substr(0, 6), "\xb0" "e" "\xb0" "lo ");
    EXPECT_TRUE(s.ed.editing);
    EXPECT_TRUE(s.ed.state.blockMode);
    EXPECT_EQ(s.ed.block.firstCorner.savedCharacter, 'h');
    EXPECT_EQ(s.ed.block.secondCorner.savedCharacter, 'l');
    EXPECT_EQ(s.row(1, 1, 5), "\xb0" "e" "\xb0" "lo");
    s.press("C-F3");
    EXPECT_EQ(s.line(1, 1, 5), "hello");
    EXPECT_EQ(s.row(1, 1, 5), "hello");
}

}  // namespace
