// `vellora PATH` in a real terminal: tmux runs the program on a picture kept
// as text, from a shell that reports how it ended.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/tmux_pane.h"
#include "support/read_file.h"

namespace {

namespace fs = std::filesystem;

TEST(PathEndToEnd, ATextPictureIsDrawnOnSavedWithEndAndTheShellComesBack) {
    if (!e2e::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const fs::path dir = fs::temp_directory_path() / ("vellora-path-e2e-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "notes");
    const std::string box = "\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90\n\xe2\x94\x94\xe2\x94\x80\xe2\x94\x98\n";
    std::ofstream(dir / "notes" / "box.txt", std::ios::binary) << box;
    {
        e2e::Pane pane(dir, std::string(VELLORA_BINARY) + " notes/box.txt; echo \"ended $?\"; exec sleep 60");
        // The picture at once: no title screen, no hint line.
        ASSERT_TRUE(pane.waitUntil([&] { return pane.row(1) == "\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90"; })) << pane.screen();
        EXPECT_EQ(pane.row(2), "\xe2\x94\x94\xe2\x94\x80\xe2\x94\x98");
        pane.press("Down Down");
        pane.type("hi");
        pane.press("F6");
        ASSERT_TRUE(pane.waitUntil([&] { return pane.row(3) == "hi\xe2\x94\x80"; })) << pane.screen();
        pane.press("End");
        ASSERT_TRUE(pane.waitForText("ended 0")) << pane.screen();
        EXPECT_EQ(pane.format("alternate_on"), "0");
    }
    EXPECT_EQ(readFile(dir / "notes" / "box.txt"), box + "hi\xe2\x94\x80\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "notes"), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

}  // namespace
