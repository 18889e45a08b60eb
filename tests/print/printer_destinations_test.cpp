// Ctrl-P to the system's printer destinations that take nothing for a while
// (a named pipe that is full or has no reader, a command that has not ended
// or failed): the editor waits on them and the keyboard together, and a key
// asks whether to quit.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/editor_loop.h"
#include "core/editor.h"
#include "platform/scripted_console.h"
#include "platform/system_printer.h"
#include "support/key_names.h"
#include "support/memory_files.h"
#include "support/read_file.h"
#include "support/scratch_directory.h"

namespace fs = std::filesystem;

namespace {

// The Epson printout of a blank page.
const std::string blankPrintout = [] {
    std::string out = "\x1b" "0";
    for (int n = 0; n < 88; ++n) out += std::string(80, ' ') + "\r\n";
    return out + "\x1b" "1";
}();

std::string path(const std::string& name) { return (fs::current_path() / name).string(); }

// Everything the descriptor holds now (it is non-blocking).
std::string readAvailable(int fd) {
    std::string out;
    char chunk[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<std::size_t>(got));
    return out;
}

// A named pipe in the current directory and, when asked, its reader.
struct NamedPipe {
    std::string name;
    int reader = -1;
    explicit NamedPipe(const std::string& file = "fifo") : name(path(file)) { EXPECT_EQ(mkfifo(name.c_str(), 0600), 0); }
    ~NamedPipe() {
        if (reader >= 0) ::close(reader);
    }
    void openReader() { reader = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }
    // Fills the pipe until it takes nothing more; returns how much went in.
    std::size_t fill() {
        const int writer = ::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        const std::string chunk(4096, 'f');
        std::size_t filled = 0;
        ssize_t put = 0;
        while ((put = ::write(writer, chunk.data(), chunk.size())) > 0) filled += static_cast<std::size_t>(put);
        ::close(writer);
        return filled;
    }
};

// The editor printing to `destination`, on a scripted console.
struct PrintTo {
    ScriptedConsole console;
    MemoryFiles files;
    SystemPrinter printer;
    Editor ed{console, files, printer};

    // The keys scripted reach the printout's waits and questions, none is
    // seen between the lines.
    explicit PrintTo(std::string destination) : printer(std::move(destination)) {
        enterEditor(ed);
        console.holdKeysForPolls(1000);
    }
    void press(std::string_view keys) {
        for (const KeyCode& key : parseKeys(keys)) console.push(key);
        try {
            keyLoop(ed);
        } catch (const KeyboardClosed&) {
        }
    }
    std::string row25() { return ed.screen().text(25, 1, 20); }
};

// True when this process has no child left to reap: every command it ran
// was waited for.
bool noChildLeft() {
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
}

// Each test in a fresh current directory of its own.
struct PrinterDestinations : testing::Test {
    ScratchDirectory scratch{"vellora-destination-"};
};

TEST_F(PrinterDestinations, AFullPipeAsksOnAKeyAndYGivesThePrintoutUp) {
    NamedPipe pipe;
    pipe.openReader();
    PrintTo p(pipe.name);
    const std::size_t filled = pipe.fill();
    p.press("C-p \"E\" \"x\" \"Y\" Enter");
    EXPECT_EQ(readAvailable(pipe.reader).size(), filled);  // not one byte of the printout
    EXPECT_FALSE(p.printer.isOpen());
    EXPECT_EQ(p.console.pending(), 0u);
    EXPECT_EQ(p.row25().substr(10), "....^....2");  // editing goes on
}

TEST_F(PrinterDestinations, AFullPipeAnsweredNWaitsUntilItIsReadAgain) {
    NamedPipe pipe;
    pipe.openReader();
    PrintTo p(pipe.name);
    const std::size_t filled = pipe.fill();
    std::size_t drained = 0;
    p.console.whenKeysRunOut([&] {
        if (drained == 0) drained = readAvailable(pipe.reader).size();
    });
    p.press("C-p \"E\" \"x\" \"N\" Enter");
    EXPECT_EQ(drained, filled);
    EXPECT_EQ(readAvailable(pipe.reader), blankPrintout);
    EXPECT_FALSE(p.printer.isOpen());
}

// Answers `answers` in turn to the printer error question whenever the keys
// run out while it is on show, calling `before` first.
void answerPrinterErrors(PrintTo& p, std::vector<std::string> answers, std::function<void()> before = {}) {
    p.console.whenKeysRunOut([&p, answers, before, asked = std::size_t{0}]() mutable {
        if (p.row25() != "Printer error. Quit " || asked == answers.size()) return;
        if (before) before();
        p.console.type(answers[asked++]);
        p.console.push(KeyCode::typed('\r'));
    });
}

TEST_F(PrinterDestinations, APipeWithoutAReaderIsAPrinterFailure) {
    // Y gives the printout up; N tries again, and goes on once a reader is there.
    for (const bool retry : {false, true}) {
        NamedPipe pipe(retry ? "retried" : "given-up");
        PrintTo p(pipe.name);
        answerPrinterErrors(p, {retry ? "N" : "Y"}, [&] { pipe.openReader(); });
        p.press("C-p \"E\"");
        EXPECT_EQ(readAvailable(pipe.reader), retry ? blankPrintout : "") << retry;
        EXPECT_FALSE(p.printer.isOpen());
        EXPECT_EQ(p.row25().substr(10), "....^....2");
    }
}

TEST_F(PrinterDestinations, ACommandThatHasNotEndedAsksOnAKey) {
    // The command takes the printout, then waits for a line from the test
    // on a named pipe that the test holds open (so no open of it blocks).
    for (const bool quit : {true, false}) {
        NamedPipe gate(quit ? "gate-y" : "gate-n");
        const int release = ::open(gate.name.c_str(), O_RDWR | O_CLOEXEC);
        const std::string got = path(quit ? "got-y" : "got-n");
        PrintTo p("|cat > '" + got + "'; read line < '" + gate.name + "'");
        bool waitedAfterTheAnswer = false;
        p.console.whenKeysRunOut([&] {
            if (!waitedAfterTheAnswer) {
                EXPECT_EQ(::write(release, "\n", 1), 1);
            }
            waitedAfterTheAnswer = true;
        });
        p.press(std::string("C-p \"E\" \"x\" ") + (quit ? "\"Y\"" : "\"N\"") + " Enter");
        ::close(release);
        EXPECT_TRUE(waitedAfterTheAnswer);  // Y: in the key loop afterwards
        EXPECT_FALSE(p.printer.isOpen());
        EXPECT_TRUE(noChildLeft()) << quit;
        if (!quit) {
            EXPECT_EQ(readFile(got), blankPrintout);
        }
    }
}

TEST_F(PrinterDestinations, ACommandThatIgnoresTheTermSignalIsKilledWhenGivenUp) {
    NamedPipe gate;
    const int holder = ::open(gate.name.c_str(), O_RDWR | O_CLOEXEC);  // never written: the command waits for good
    PrintTo p("|trap '' TERM; cat > /dev/null; read line < '" + gate.name + "'");
    p.press("C-p \"E\" \"x\" \"Y\" Enter");
    ::close(holder);
    EXPECT_FALSE(p.printer.isOpen());
    EXPECT_TRUE(noChildLeft());
}

TEST_F(PrinterDestinations, ACommandThatExitsEarlyWithAFailureIsAskedAboutAndRunAgainOnN) {
    PrintTo p("|echo run >> '" + path("runs") + "'; exit 3");
    answerPrinterErrors(p, {"N", "Y"});
    p.press("C-p \"E\"");
    EXPECT_EQ(readFile(path("runs")), "run\nrun\n");
    EXPECT_FALSE(p.printer.isOpen());
    EXPECT_TRUE(noChildLeft());
}

}  // namespace
