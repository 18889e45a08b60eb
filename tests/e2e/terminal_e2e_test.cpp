// The real program in a real terminal: tmux runs the built binary in an
// 80 x 25 pane, types into it and reads the pane back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string quote(const std::string& text) {
    std::string out = "'";
    for (char ch : text) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return out + "'";
}

std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, got);
        pclose(pipe);
    }
    return out;
}

bool haveTmux() { return !run("command -v tmux 2>/dev/null").empty(); }

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One tmux server of its own, with one 80 x 25 pane running `command` in
// `dir`. The pane stays after the command ends, so its last screen and
// exit status can be read.
class Pane {
public:
    Pane(const fs::path& dir, const std::string& command) {
        static int count = 0;
        // A socket of its own, removed afterwards: tmux leaves it behind.
        socket_ = fs::temp_directory_path() / ("vellora-tmux-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        tmux("-f /dev/null new-session -d -x 80 -y 25 -c " + quote(dir.string()) + " " + quote(command) +
             " \\; set -s escape-time 10 \\; set -g remain-on-exit on");
    }
    ~Pane() {
        tmux("kill-server");
        std::error_code ignored;
        fs::remove(socket_, ignored);
    }

    void type(const std::string& text) { tmux("send-keys -l " + quote(text)); }
    // Keys by tmux's names: Enter, F6, End, C-Home ...
    void press(const std::string& keys) { tmux("send-keys " + keys); }
    std::string screen() { return tmux("capture-pane -p"); }
    std::string row(int n) {
        std::istringstream lines(screen());
        std::string line;
        for (int i = 1; std::getline(lines, line); ++i)
            if (i == n) return line;
        return {};
    }
    std::string format(const std::string& variable) {
        std::string value = tmux("display-message -p " + quote("#{" + variable + "}"));
        while (!value.empty() && value.back() == '\n') value.pop_back();
        return value;
    }

    // Polls until `ready` holds, for up to ten seconds.
    bool waitUntil(const std::function<bool()>& ready) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (ready()) return true;
            std::this_thread::sleep_for(20ms);
        }
        return ready();
    }
    bool waitForText(const std::string& text) {
        return waitUntil([&] { return screen().find(text) != std::string::npos; });
    }

private:
    std::string tmux(const std::string& arguments) {
        return run("LC_ALL=C.UTF-8 tmux -u -S " + quote(socket_.string()) + " " + arguments + " 2>/dev/null");
    }
    fs::path socket_;
};

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
        dir_ = fs::temp_directory_path() / ("vellora-e2e-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // A program the closing tmux hung up on may still be writing its
        // page beside the picture for a moment.
        std::error_code error;
        for (int attempt = 0; attempt < 100 && !dir_.empty(); ++attempt) {
            fs::remove_all(dir_, error);
            if (!error) break;
            std::this_thread::sleep_for(20ms);
        }
    }

    // From the input-name prompt to the editor: names, then a key at the hint.
    static void openPicture(Pane& pane, const std::string& name) {
        ASSERT_TRUE(pane.waitForText("Input Vellora File")) << pane.screen();
        pane.type(name);
        pane.press("Enter");
        ASSERT_TRUE(pane.waitForText("Output Vellora File")) << pane.screen();
        pane.press("Enter");
        ASSERT_TRUE(pane.waitForText("Hit return to Continue")) << pane.screen();
        pane.press("Enter");
        ASSERT_TRUE(pane.waitUntil([&] { return pane.row(25).find("vorn") != std::string::npos; })) << pane.screen();
    }

    fs::path dir_;
    const std::string program_ = VELLORA_BINARY;
};

TEST_F(EndToEnd, TitleScreenListsThePictures) {
    std::ofstream(dir_ / "X.IMG") << std::string(88 * 80, ' ');
    Pane pane(dir_, program_);
    ASSERT_TRUE(pane.waitForText("Input Vellora File")) << pane.screen();
    EXPECT_NE(pane.row(1).find("GRAPHIC EDITOR"), std::string::npos) << pane.screen();
    EXPECT_NE(pane.screen().find("Vellora Files in the Diskette"), std::string::npos);
    EXPECT_EQ(pane.row(6).substr(0, 5), "X.IMG") << pane.screen();
}

TEST_F(EndToEnd, EditsSavesAndReloadsAPicture) {
    Pane pane(dir_, program_);
    openPicture(pane, "NEW");
    pane.type("Hi");
    pane.press("F6");
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(1).rfind("Hi\u2500", 0) == 0; })) << pane.screen();
    pane.press("End");
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(6).rfind("NEW.IMG", 0) == 0; })) << pane.screen();
    EXPECT_NE(pane.row(1).find("GRAPHIC EDITOR"), std::string::npos);

    const std::string saved = readFile(dir_ / "NEW.IMG");
    ASSERT_EQ(saved.size(), 7040u);
    EXPECT_EQ(saved.substr(0, 4), "Hi\xc4 ");

    openPicture(pane, "NEW");
    EXPECT_EQ(pane.row(1), "Hi\u2500") << pane.screen();
}

TEST_F(EndToEnd, AccessCodeEndsTheProgramAndLeavesTheTerminalAsItWas) {
    Pane pane(dir_, "echo before; " + program_ + "; echo \"exit status $?\"; exec sleep 60");
    ASSERT_TRUE(pane.waitForText("Input Vellora File")) << pane.screen();
    EXPECT_EQ(pane.format("alternate_on"), "1");
    pane.type("ZUV8061");
    pane.press("Enter");
    ASSERT_TRUE(pane.waitForText("Hit any key")) << pane.screen();
    pane.press("x");
    ASSERT_TRUE(pane.waitForText("exit status 0")) << pane.screen();
    const std::string screen = pane.screen();
    EXPECT_EQ(screen.find("Hit any key"), std::string::npos) << screen;
    EXPECT_NE(screen.find("before"), std::string::npos) << screen;
    EXPECT_EQ(pane.format("alternate_on"), "0");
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
    const std::string saved = readFile(dir_ / "NAME.IMG.save");
    ASSERT_EQ(saved.size(), 7040u);
    EXPECT_EQ(saved.substr(0, 3), "Hi ");
}

}  // namespace
