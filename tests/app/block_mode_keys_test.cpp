#include <gtest/gtest.h>

#include <set>

#include "app/dispatch.h"
#include "support/session.h"
#include "support/test_names.h"

namespace {

TEST(BlockModeKeys, TheKeyTableShutsOffExactlyTheEditingKeysOutsideTheBlockSet) {
    // PASTE, CHART, Alt-F1 to Alt-F10, Alt-1 to Alt-0, Ctrl-PrtSc, Ctrl-End,
    // Ctrl-Home and the page clear do nothing in block mode; every other key
    // of the table works.
    std::set<int> shutOff{95, 102, 114, 117, 119, 255};
    for (int scan = 104; scan <= 113; ++scan) shutOff.insert(scan);
    for (int scan = 120; scan <= 129; ++scan) shutOff.insert(scan);
    for (const KeyBinding& binding : keyTable()) {
        const bool off = binding.key.isExtended() && shutOff.contains(binding.key.scan);
        EXPECT_EQ(binding.inBlockMode, off ? InBlockMode::nothing : InBlockMode::works) << binding.name;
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
