#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "chart/chart_parameters.h"
#include "core/view.h"
#include "graphics/block_state.h"
#include "support/key_names.h"
#include "support/memory_files.h"
#include "support/session.h"
#include "support/test_names.h"

namespace {

// What a key of the key table does while block mode is on.
enum class InBlock {
    asOutside,  // what it does with block mode off
    nothing,    // nothing at all, without a sound
    beeps,      // nothing but a beep
    own,        // an operation of block mode's own, tested with the block operations
};

struct KeyInBlock {
    const char* key;  // then a fill character for RPT ROW and RPT COL (F6 does nothing in block mode)
    InBlock does;
};

// Every key of the key table by name. With block mode on, the editing keys
// of the page (PASTE, CHART, the Alt function keys and flow-chart symbols,
// printing, Save and Continue, help, the page clear) do nothing; undo and
// redo beep, since the page holds marks the history never saw.
constexpr KeyInBlock keysInBlock[] = {
    {"C-a", InBlock::asOutside},   {"C-b", InBlock::asOutside},   {"C-c", InBlock::asOutside},
    {"C-d", InBlock::asOutside},   {"C-f", InBlock::asOutside},   {"C-g", InBlock::asOutside},
    {"BSpace", InBlock::asOutside}, {"Tab", InBlock::asOutside},  {"C-l", InBlock::asOutside},
    {"Enter", InBlock::asOutside}, {"C-n", InBlock::asOutside},   {"C-s", InBlock::asOutside},
    {"C-y", InBlock::beeps},       {"C-z", InBlock::beeps},       {"C-t", InBlock::own},
    {"Escape", InBlock::asOutside}, {"Home", InBlock::asOutside}, {"Up", InBlock::asOutside},
    {"PPage", InBlock::asOutside}, {"Left", InBlock::asOutside},  {"Right", InBlock::asOutside},
    {"End", InBlock::asOutside},   {"Down", InBlock::asOutside},  {"NPage", InBlock::asOutside},
    {"IC", InBlock::asOutside},    {"DC", InBlock::asOutside},
    {"C-F1", InBlock::asOutside},  {"C-F2", InBlock::nothing},    {"C-F3", InBlock::own},
    {"C-F4", InBlock::own},        {"C-F5", InBlock::own},        {"C-F6", InBlock::own},
    {"C-F7", InBlock::own},        {"C-F8", InBlock::asOutside},  {"C-F9", InBlock::nothing},
    {"C-F10", InBlock::asOutside},
    {"M-F1", InBlock::nothing},    {"M-F2", InBlock::nothing},    {"M-F3", InBlock::nothing},
    {"M-F4", InBlock::nothing},    {"M-F5 F6", InBlock::nothing}, {"M-F6 F6", InBlock::nothing},
    {"M-F7", InBlock::nothing},    {"M-F8", InBlock::nothing},    {"M-F9", InBlock::nothing},
    {"M-F10", InBlock::nothing},
    {"F1", InBlock::nothing},      {"F2", InBlock::nothing},      {"F3", InBlock::nothing},
    {"F4", InBlock::nothing},      {"F5", InBlock::nothing},      {"F6", InBlock::nothing},
    {"F7", InBlock::nothing},      {"F8", InBlock::nothing},      {"F9", InBlock::nothing},
    {"F10", InBlock::nothing},
    {"S-F1", InBlock::beeps},      {"S-F2", InBlock::beeps},      {"S-F3", InBlock::beeps},
    {"S-F4", InBlock::beeps},      {"S-F5", InBlock::beeps},      {"S-F6", InBlock::beeps},
    {"S-F7", InBlock::beeps},      {"S-F8", InBlock::beeps},      {"S-F9", InBlock::beeps},
    {"S-F10", InBlock::beeps},     {"C-r", InBlock::asOutside},
    {"M-1", InBlock::nothing},     {"M-2", InBlock::nothing},     {"M-3", InBlock::nothing},
    {"M-4", InBlock::nothing},     {"M-5", InBlock::nothing},     {"M-6", InBlock::nothing},
    {"M-7", InBlock::nothing},     {"M-8", InBlock::nothing},     {"M-9", InBlock::nothing},
    {"M-0", InBlock::nothing},
    {"C-p", InBlock::nothing},     {"C-End", InBlock::nothing},   {"C-Home", InBlock::nothing},
    {"ext:255", InBlock::nothing}, {"C-r", InBlock::asOutside},
    // Without corners marked it copies the picture as outside; a marked block
    // is copied instead, tested with the clipboard.
    {"C-IC", InBlock::asOutside},
};

// All that a key can change, as a person or the disk would see it; block
// mode itself left out.
std::string observed(Session& s) {
    std::string seen;
    for (int row = 1; row <= ScreenBuffer::rows; ++row) seen += s.row(row) + "\n";
    seen += "cursor " + std::to_string(s.screen().cursorRow()) + ":" + std::to_string(s.screen().cursorColumn()) +
            " top " + std::to_string(s.ed.state.topLine) + " beeps " + std::to_string(s.screen().beeps()) + "\n";
    for (int n = 1; n <= Document::lineCount; ++n) seen += s.line(n) + "\n";
    for (const auto& [name, bytes] : s.files.files) seen += name + ": " + bytes + "\n";
    const EditorState& state = s.ed.state;
    seen += "buffer " + std::string(state.lineBuffer.begin(), state.lineBuffer.end()) + " search " + state.searchText +
            " G MODE " + std::to_string(state.graphicMode) + " exit " + std::to_string(static_cast<int>(s.ed.exit)) +
            " printed " + s.printer.bytes + " repaints " + std::to_string(s.console.repaints());
    return seen;
}

// A page where every line and every column differs from its neighbours, in
// view from line 10; a typed "x" to undo or repeat in the middle of row 5,
// where every flow-chart symbol fits; a picture to load and the last chart's
// parameters. Block mode on or not.
void prepare(Session& s, bool blockMode) {
    for (int n = 1; n <= Document::lineCount; ++n) {
        std::string text = "line " + std::to_string(n) + " ";
        for (int column = static_cast<int>(text.size()) + 1; column <= Document::lineLength; ++column)
            text += static_cast<char>('a' + (column + n) % 26);
        s.put(n, 1, text);
    }
    s.files.files["OTHER.IMG"] = pictureBytes({{1, "other picture"}});
    s.ed.state.outputFileName = "OUT.IMG";
    s.ed.chart.parameterCount = 2;
    s.ed.chart.parameterValues[0] = 5;
    s.ed.chart.parameterValues[1] = 7;
    s.enter();
    s.ed.state.topLine = 10;
    drawFrame(s.ed);
    s.at(5, 40);
    s.press("\"x\"");
    if (blockMode) s.press("C-F3");
}

// What is seen in block mode before any key, and after one beep.
std::string unchanged(bool beep) {
    Session s;
    prepare(s, true);
    if (beep) s.screen().beep();
    return observed(s);
}

TEST(BlockModeKeys, EachKeyDoesWhatTheBlockModeRuleSays) {
    const std::string idle = unchanged(false);
    const std::string beeped = unchanged(true);
    for (const KeyInBlock& k : keysInBlock) {
        if (k.does == InBlock::own) continue;
        // A question, a view or a wait for a fill character that the key
        // starts stays up: the keys run out there.
        Session inBlock;
        prepare(inBlock, true);
        inBlock.press(k.key);
        // With block mode off the key shows its work, so that doing nothing
        // cannot pass for either rule.
        Session outside;
        prepare(outside, false);
        outside.press(k.key);
        const std::string outsideSeen = observed(outside);
        if (outsideSeen == idle) {
            ADD_FAILURE() << k.key << " shows nothing of its work";
            continue;
        }
        const std::string inBlockSeen = observed(inBlock);
        switch (k.does) {
        case InBlock::asOutside: EXPECT_EQ(inBlockSeen, outsideSeen) << k.key; break;
        case InBlock::nothing: EXPECT_EQ(inBlockSeen, idle) << k.key; break;
        case InBlock::beeps: EXPECT_EQ(inBlockSeen, beeped) << k.key; break;
        case InBlock::own: break;
        }
        if (k.does != InBlock::asOutside) {
            EXPECT_TRUE(inBlock.ed.state.blockMode) << k.key;
        }
    }
}

TEST(BlockModeKeys, EveryKeyOfTheKeyTableHasItsBlockModeCase) {
    for (const KeyBinding& binding : keyTable()) {
        const bool listed = std::any_of(std::begin(keysInBlock), std::end(keysInBlock), [&](const KeyInBlock& k) {
            return parseKeys(k.key).front() == binding.key;
        });
        EXPECT_TRUE(listed) << binding.name << " has no block-mode case";
    }
}

// The whole screen and the cursor, to show that a key changed nothing.
std::string screenShot(Session& s) {
    std::string shot;
    for (int row = 1; row <= ScreenBuffer::rows; ++row) shot += s.row(row) + "\n";
    return shot + std::to_string(s.screen().cursorRow()) + ":" + std::to_string(s.screen().cursorColumn());
}

struct RefusedKey {
    const char* keys;
    unsigned beeps;
    friend void PrintTo(const RefusedKey& k, std::ostream* os) { *os << k.keys; }
};

class BlockModeRefuses : public ::testing::TestWithParam<RefusedKey> {};

TEST_P(BlockModeRefuses, TheKeyLeavesPageScreenAndFilesAlone) {
    Session s;
    s.put(5, 1, "some text");
    s.ed.state.outputFileName = "OUT.IMG";
    s.enter();
    s.at(5, 3);
    s.press("C-F3");
    const std::string before = screenShot(s);
    s.press(GetParam().keys);
    EXPECT_EQ(s.screen().beeps(), GetParam().beeps);
    EXPECT_EQ(screenShot(s), before);
    EXPECT_EQ(s.line(5, 1, 10), "some text ");
    EXPECT_TRUE(s.files.files.empty());
    EXPECT_TRUE(s.ed.state.blockMode);
    EXPECT_FALSE(s.ed.state.lastTyped);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BlockModeRefuses,
    ::testing::Values(RefusedKey{"\"a\"", 1}, RefusedKey{"chr:30", 1}, RefusedKey{"chr:31", 1},
                      RefusedKey{"chr:255", 1}, RefusedKey{"S-F1", 1}, RefusedKey{"S-F10", 1},
                      RefusedKey{"F1", 0}, RefusedKey{"F10", 0}, RefusedKey{"ext:69", 0},
                      RefusedKey{"C-F2", 0}, RefusedKey{"C-F9", 0}, RefusedKey{"M-F1", 0},
                      RefusedKey{"M-F3", 0}, RefusedKey{"M-F4", 0}, RefusedKey{"M-F10", 0},
                      RefusedKey{"M-1", 0}, RefusedKey{"C-Home", 0},
                      RefusedKey{"C-End", 0}, RefusedKey{"C-p", 0}, RefusedKey{"ext:255", 0},
                      RefusedKey{"ext:130", 0}),
    NamedAsPrinted());

TEST(BlockModeKeys, CursorPadControlCodesAndTheCtrlFKeysStillWork) {
    Session s;
    s.put(3, 1, "xy");
    s.put(30, 7, "far");
    s.enter();
    s.press("C-F3 Down Right Tab Enter DC");  // Tab to column 10, Enter to row 3
    EXPECT_EQ(s.screen().cursorRow(), 3);
    EXPECT_EQ(s.screen().cursorColumn(), 1);
    EXPECT_EQ(s.line(3, 1, 2), "y ");
    s.press("C-F10 C-F4");
    EXPECT_TRUE(s.ed.state.graphicMode);
    EXPECT_TRUE(s.ed.block.firstCorner.isSet());
    s.press("C-s \"far\" Enter");
    EXPECT_EQ(s.ed.state.topLine, 30);
    EXPECT_EQ(s.screen().cursorColumn(), 7);
    EXPECT_EQ(s.screen().beeps(), 0u);
    EXPECT_TRUE(s.ed.state.blockMode);
}

TEST(BlockModeKeys, ArrowsInLineModeMoveWithoutDrawing) {
    Session s;
    s.enter();
    s.at(5, 5);
    s.press("C-t C-F3 Right Right Down");
    EXPECT_EQ(s.ed.state.lineMode, LineMode::single);
    EXPECT_EQ(s.screen().cursorRow(), 6);
    EXPECT_EQ(s.screen().cursorColumn(), 7);
    EXPECT_EQ(s.line(5), Document().text(5));
    EXPECT_EQ(s.line(6), Document().text(6));
}

TEST(BlockModeKeys, EscAndEndStillWork) {
    Session s;
    s.ed.state.outputFileName = "OUT.IMG";
    s.enter();
    s.press("C-F3 Escape \"n\" Enter");  // the question beeps; no means stay
    EXPECT_EQ(s.screen().beeps(), 1u);
    s.press("End");
    EXPECT_TRUE(s.files.files.contains("OUT.IMG"));
    EXPECT_EQ(s.ed.exit, EditorExit::titleScreen);
}

}  // namespace
