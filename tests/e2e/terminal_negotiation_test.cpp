// The program on a pseudo-terminal the test plays itself, to answer the
// start-up queries as different terminals do and to read every byte sent.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The program on the far side of a pseudo-terminal of 80 x 25.
class PtyProgram {
public:
    explicit PtyProgram(const fs::path& dir) {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        const std::string slaveName = ptsname(master_);
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        ioctl(master_, TIOCSWINSZ, &size);
        pid_ = fork();
        if (pid_ == 0) {
            setsid();
            const int slave = open(slaveName.c_str(), O_RDWR);
            ioctl(slave, TIOCSCTTY, 0);
            dup2(slave, 0);
            dup2(slave, 1);
            dup2(slave, 2);
            if (chdir(dir.c_str()) != 0) _exit(126);
            setenv("TERM", "xterm-256color", 1);
            execl(VELLORA_BINARY, VELLORA_BINARY, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~PtyProgram() {
        if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }

    bool started() const { return pid_ > 0; }
    void signal(int number) const { kill(pid_, number); }
    void send(std::string_view bytes) { [[maybe_unused]] auto put = write(master_, bytes.data(), bytes.size()); }
    // Everything the program has written so far.
    const std::string& output() const { return output_; }

    // Reads until `text` has been written (after the first `from` bytes),
    // for up to five seconds.
    bool waitFor(std::string_view text, std::size_t from = 0) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (output_.find(text, from) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline || !readSome(50)) {
                if (std::chrono::steady_clock::now() > deadline) return false;
            }
        }
        return true;
    }
    // Reads until the program has ended; its exit status, or -1.
    int waitForExit() {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < deadline) {
            readSome(20);
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                while (readSome(0)) {
                }
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
        }
        return -1;
    }

private:
    bool readSome(int timeoutMs) {
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, timeoutMs) <= 0) return false;
        char bytes[4096];
        const ssize_t got = read(master_, bytes, sizeof bytes);
        if (got <= 0) return false;
        output_.append(bytes, static_cast<std::size_t>(got));
        return true;
    }

    int master_ = -1;
    pid_t pid_ = -1;
    std::string output_;
};

// A fresh directory, removed at the end however the test ends.
struct ScratchDirectory {
    ScratchDirectory() { fs::create_directories(path); }
    ~ScratchDirectory() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    const fs::path path = fs::temp_directory_path() / ("vellora-pty-" + std::to_string(getpid()));
};

struct Terminal {
    const char* name;
    const char* answers;  // sent once the queries arrive; typed keys may come first
    const char* keys;     // then typed
    const char* lastKey;  // at "Hit any key"
    bool kitty;
};

TEST(TerminalNegotiation, KittyKeyboardIsUsedOnlyWhereTheTerminalAnswersForIt) {
    const Terminal terminals[] = {
        {"kitty", "\x1b[?0u\x1b[?62;22c", "ZUV8061\r", "\x1b[27u", true},
        {"xterm, keys typed ahead", "ZUV8061\r\x1b[?64;1;2;6;9;15;18;21;22c", "", "x", false},
        {"a terminal that answers nothing", "", "ZUV8061\r", "\x1b", false},
    };
    const ScratchDirectory dir;
    for (const Terminal& t : terminals) {
        SCOPED_TRACE(t.name);
        PtyProgram program(dir.path);
        ASSERT_TRUE(program.started());
        ASSERT_TRUE(program.waitFor("\x1b[?u\x1b[c"));
        program.send(t.answers);
        if (*t.keys) {
            ASSERT_TRUE(program.waitFor("Input Vellora File"));
            program.send(t.keys);
        }
        ASSERT_TRUE(program.waitFor("Hit any key")) << program.output();
        program.send(t.lastKey);
        EXPECT_EQ(program.waitForExit(), 0);

        const std::string& out = program.output();
        const std::size_t push = out.find("\x1b[>1u");
        const std::size_t pop = out.find("\x1b[<u");
        const std::size_t mainScreen = out.rfind("\x1b[?1049l");
        EXPECT_EQ(push != std::string::npos, t.kitty);
        EXPECT_EQ(pop != std::string::npos, t.kitty);
        if (t.kitty) {
            EXPECT_LT(pop, mainScreen) << "the alternate screen's keyboard mode is popped there";
        }
        ASSERT_NE(mainScreen, std::string::npos);
        const std::string ending = out.substr(out.rfind("\x1b[0m", mainScreen));
        for (const char* take : {"\x1b=", "\x1b[?2004h"}) EXPECT_NE(out.find(take), std::string::npos) << take;
        for (const char* restore : {"\x1b[0 q", "\x1b[?25h", "\x1b[?1036r", "\x1b>", "\x1b[?2004l"})
            EXPECT_NE(ending.find(restore), std::string::npos) << ::testing::PrintToString(ending);
    }
}

// A stop from outside gives the terminal back with the keypad and pastes as
// they were, and takes both again when the program goes on. (Here, with no
// shell's job control around it, the program is not really stopped: it gives
// the terminal back and takes it again at once.)
TEST(TerminalNegotiation, AStopGivesTheKeypadAndPastesBackAndTakesThemAgain) {
    const ScratchDirectory dir;
    PtyProgram program(dir.path);
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.waitFor("\x1b[?u\x1b[c"));
    program.send("\x1b[?62;22c");
    ASSERT_TRUE(program.waitFor("Input Vellora File"));
    const std::size_t before = program.output().size();
    program.signal(SIGTSTP);
    program.send("x");  // the key wait sees the stop first
    ASSERT_TRUE(program.waitFor("\x1b[?1049h\x1b[?1036s", before));
    const std::string afterStop = program.output().substr(before);
    const std::size_t given = afterStop.find("\x1b[?1049l");
    const std::size_t taken = afterStop.find("\x1b[?1049h");
    ASSERT_NE(given, std::string::npos) << ::testing::PrintToString(afterStop);
    ASSERT_LT(given, taken);
    for (const char* back : {"\x1b[?2004l", "\x1b>"}) {
        const std::size_t at = afterStop.find(back);
        EXPECT_LT(at, given) << back;
    }
    for (const char* again : {"\x1b[?2004h", "\x1b="}) EXPECT_NE(afterStop.find(again, taken), std::string::npos) << again;
}

}  // namespace
