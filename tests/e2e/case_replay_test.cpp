// Replays the black-box case folders through the real program in tmux: the
// same keys, sent as a person would type them, and the same pictures on
// disk and screen at the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "cases/case_folder.h"
#include "e2e/tmux_pane.h"
#include "support/read_file.h"
#include "support/key_names.h"
#include "support/test_names.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Codes given by number have no key a terminal could send.
bool replayable(const std::vector<std::string>& tokens) {
    for (const std::string& token : tokens)
        if (token.rfind("chr:", 0) == 0 || token.rfind("ext:", 0) == 0) return false;
    return true;
}

std::string paneScreen(e2e::Pane& pane) {
    std::string out = pane.screen();
    out += "cursor " + std::to_string(std::stoi(pane.format("cursor_y")) + 1) + " " +
           std::to_string(std::stoi(pane.format("cursor_x")) + 1) + "\n";
    return out;
}

class Replay : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (!e2e::haveTmux()) GTEST_SKIP() << "tmux is not installed";
        dir_ = e2e::freshDirectory("replay", GetParam());
    }
    void TearDown() override { e2e::removeDirectory(dir_); }
    fs::path dir_;
};

TEST_P(Replay, Case) {
    const CaseFolder folder = loadCase(GetParam());
    const std::vector<std::string> tokens = keyTokens(folder.keys);
    if (!replayable(tokens)) GTEST_SKIP() << "the keys name codes no terminal sends";
    if (!folder.screen && folder.pictures.empty()) GTEST_SKIP() << "only the page is expected";
    for (const auto& [name, bytes] : folder.startFiles) std::ofstream(dir_ / name, std::ios::binary) << bytes;

    e2e::Pane pane(dir_, VELLORA_BINARY);
    ASSERT_TRUE(pane.waitForText("Input Vellora File")) << pane.screen();
    for (const std::string& token : tokens) {
        if (token.front() == '"') {
            pane.type(token.substr(1, token.size() - 2));
        } else {
            pane.press(token);
            // A lone Esc is told from Alt by the silence after it.
            if (token == "Escape") std::this_thread::sleep_for(60ms);
        }
    }

    const auto matches = [&] {
        if (folder.screen && paneScreen(pane) != *folder.screen) return false;
        for (const auto& [name, bytes] : folder.pictures)
            if (readFile(dir_ / name) != bytes) return false;
        return true;
    };
    ASSERT_TRUE(pane.waitUntil(matches)) << pane.screen();
}

INSTANTIATE_TEST_SUITE_P(Cases, Replay, testing::ValuesIn(caseNames()), NamedAsPrinted());

}  // namespace
