// Every signal that ends the editor keeps the page and gives the terminal
// back: the real program in tmux, a signal sent from outside.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "e2e/tmux_pane.h"
#include "support/read_file.h"

namespace {

namespace fs = std::filesystem;
using e2e::Pane;
using e2e::run;
using namespace std::chrono_literals;

// How a case is expected to end: hangUp and crash cases are ended by the signal itself, while
// ignored cases leave the editor running until the test sends a hang-up.
enum class Ending { hangUp, crash, ignored };

// The name also labels the test and its scratch directory.
struct SignalCase {
    const char* name;
    int signal;
    Ending ending;
};

class SignalEnd : public ::testing::TestWithParam<SignalCase> {
protected:
    void SetUp() override {
        if (!e2e::haveTmux()) GTEST_SKIP() << "tmux is not installed";
        dir_ = e2e::freshDirectory("signal", GetParam().name);
        // A blank page of 88 lines of 80 bytes, the same 7040-byte size the save is checked
        // against at the end.
        std::ofstream(dir_ / "NAME.IMG") << std::string(7040, ' ');
        // The shell's umask is 022, so a file created with default mode would be 0644; the final
        // check for 0600 on the save is therefore not met by the umask alone.
        fs::permissions(dir_ / "NAME.IMG", fs::perms::owner_read | fs::perms::owner_write);
    }
    void TearDown() override { e2e::removeDirectory(dir_); }
    std::string file(const char* name) { return readFile(dir_ / name); }

    fs::path dir_;
};

TEST_P(SignalEnd, KeepsThePageAndGivesTheTerminalBack) {
    const SignalCase& c = GetParam();
    // The shell notes the terminal's modes before and after, and the exit
    // status; no core file is left by the crashes.
    Pane pane(dir_, "stty -g > before.stty; ulimit -c 0; umask 022; " + std::string(VELLORA_BINARY) +
                        " 2> errors.txt & echo $! > vellora.pid; wait $!; echo $? > exit.status;"
                        " stty -g > after.stty; exec sleep 60");
    // The editor runs in the background under a waiting shell, so exit.status gets 128 plus the
    // signal number once a signal ends it, and after.stty is written only after that.
    ASSERT_TRUE(e2e::openPicture(pane, "NAME")) << pane.screen();
    pane.type("Hi");
    ASSERT_TRUE(pane.waitUntil([&] { return pane.row(1).rfind("Hi", 0) == 0; })) << pane.screen();
    const std::string pid = file("vellora.pid");
    ASSERT_FALSE(pid.empty());

    run("kill -" + std::to_string(c.signal) + " " + pid);
    // PIPE and XFSZ: a key typed after the signal must still appear, and exit.status must stay
    // empty because the shell is still waiting.
    if (c.ending == Ending::ignored) {
        // The editor goes on; a hang-up then ends it as always.
        std::this_thread::sleep_for(200ms);
        pane.type("!");
        ASSERT_TRUE(pane.waitUntil([&] { return pane.row(1).rfind("Hi!", 0) == 0; })) << pane.screen();
        EXPECT_TRUE(file("exit.status").empty());
        run("kill -HUP " + pid);
    }
    // after.stty is the last file the shell writes before sleeping, so once it is non-empty the
    // exit status is already in place.
    ASSERT_TRUE(pane.waitUntil([&] { return !file("after.stty").empty(); })) << pane.screen();
    const int expectedSignal = c.ending == Ending::ignored ? SIGHUP : c.signal;
    EXPECT_EQ(file("exit.status"), std::to_string(128 + expectedSignal) + "\n");
    EXPECT_EQ(file("after.stty"), file("before.stty"));
    EXPECT_EQ(pane.format("alternate_on"), "0");
    EXPECT_EQ(pane.format("mouse_button_flag"), "0");
    EXPECT_EQ(pane.format("mouse_sgr_flag"), "0");

    // The open page lands beside its file with a .save suffix; in ignored cases it also holds the
    // '!' typed after the signal.
    const std::string saved = file("NAME.IMG.save");
    ASSERT_EQ(saved.size(), 7040u) << file("errors.txt");
    EXPECT_EQ(saved.substr(0, 4), c.ending == Ending::ignored ? "Hi! " : "Hi  ");
    struct stat st {};
    ASSERT_EQ(stat((dir_ / "NAME.IMG.save").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The editor's standard error holds exactly this one line and nothing else.
    EXPECT_EQ(file("errors.txt"), "vellora: the open page was saved to " + (dir_ / "NAME.IMG.save").string() + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Signals, SignalEnd,
    ::testing::Values(SignalCase{"HUP", SIGHUP, Ending::hangUp}, SignalCase{"INT", SIGINT, Ending::hangUp},
                      SignalCase{"QUIT", SIGQUIT, Ending::hangUp}, SignalCase{"TERM", SIGTERM, Ending::hangUp},
                      SignalCase{"USR1", SIGUSR1, Ending::hangUp}, SignalCase{"USR2", SIGUSR2, Ending::hangUp},
                      SignalCase{"ALRM", SIGALRM, Ending::hangUp}, SignalCase{"VTALRM", SIGVTALRM, Ending::hangUp},
                      SignalCase{"PROF", SIGPROF, Ending::hangUp}, SignalCase{"XCPU", SIGXCPU, Ending::hangUp},
                      SignalCase{"RTMIN", SIGRTMIN, Ending::hangUp}, SignalCase{"SEGV", SIGSEGV, Ending::crash},
                      SignalCase{"BUS", SIGBUS, Ending::crash}, SignalCase{"FPE", SIGFPE, Ending::crash},
                      SignalCase{"ILL", SIGILL, Ending::crash}, SignalCase{"ABRT", SIGABRT, Ending::crash},
                      SignalCase{"PIPE", SIGPIPE, Ending::ignored}, SignalCase{"XFSZ", SIGXFSZ, Ending::ignored}),
    [](const auto& info) { return info.param.name; });

}  // namespace
