// The editor's command line through the real program, with no terminal:
// what each form prints, where, and its exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/read_file.h"
#include "support/scratch_directory.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs `program` with `arguments` (shell words) in a session of its own and
// standard input from /dev/null, so that no terminal is there to take.
Outcome run(const std::string& program, const std::string& arguments) {
    const int status = std::system(("setsid -w " + program + " " + arguments + " </dev/null >out.log 2>err.log").c_str());
    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile("out.log"), readFile("err.log")};
    fs::remove("out.log");
    fs::remove("err.log");
    return outcome;
}

void writeFile(const std::string& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }

const std::string noTerminal = "vellora: standard input is not a terminal\n";

TEST(CommandLine, EachFormAnswersBeforeATerminalIsNeeded) {
    ScratchDirectory scratch("vellora-args-");
    fs::create_directory("folder");
    writeFile("PIC.IMG", std::string(88 * 80, 'x'));
    writeFile("box.TXT", "\xef\xbb\xbf\xe2\x94\x8c\xe2\x94\x90\r\n\t\xe2\x94\x94\xe2\x94\x98   \n\n\n");
    writeFile("wide.txt", std::string(81, 'w') + "\n");
    writeFile("long.txt", std::string(89, '\n') + "x\n");
    writeFile("euro.Txt", "ab\n c\xe2\x82\xac\n");
    writeFile("locked.IMG", "");
    chmod("locked.IMG", 0);
    mkfifo("fifo.txt", 0600);

    struct Case {
        const char* arguments;
        int status;
        std::string err;  // how standard error starts
    };
    const Case cases[] = {
        {"", 1, noTerminal},
        {"PIC.IMG", 1, noTerminal},
        {"box.TXT", 1, noTerminal},
        {"new-picture.txt", 1, noTerminal},
        {"./folder/NEW", 1, noTerminal},
        {"folder", 1, "vellora: folder: is a directory\n"},
        {"folder/", 1, "vellora: folder/: is a directory\n"},
        {"fifo.txt", 1, "vellora: fifo.txt: not a regular file\n"},
        {"missing/x.txt", 1, "vellora: missing/x.txt: No such file or directory\n"},
        {"PIC.IMG/x", 1, "vellora: PIC.IMG/x: Not a directory\n"},
        {"wide.txt", 1, "vellora: wide.txt: line 1, column 81: "},
        {"long.txt", 1, "vellora: long.txt: line 90"},
        {"euro.Txt", 1, "vellora: euro.Txt: line 2, column 3: "},
        {"--bogus", 2, "vellora: unknown option --bogus\n"},
        {"-x PIC.IMG", 2, "vellora: unknown option -x\n"},
        {"A.IMG B.IMG", 2, "vellora: give one picture at most\n"},
        {"''", 2, "vellora: the picture's name is empty\n"},
        {"-- --bogus", 1, noTerminal},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run(VELLORA_BINARY, c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments;
        EXPECT_EQ(outcome.err.substr(0, c.err.size()), c.err) << c.arguments;
        // One line, followed by the usage for a usage fault.
        EXPECT_EQ(outcome.err.substr(outcome.err.find('\n') + 1, 15), c.status == 2 ? "usage: vellora " : "")
            << c.arguments;
        // The converter's options are no advice for the editor.
        EXPECT_EQ(outcome.err.find("(--"), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "") << c.arguments;
    }
    // A root user reads any file; anyone else is refused this one.
    const Outcome locked = run(VELLORA_BINARY, "locked.IMG");
    EXPECT_EQ(locked.err, geteuid() == 0 ? noTerminal : "vellora: locked.IMG: Permission denied\n");
    // Looking at a picture that does not exist yet does not make it.
    EXPECT_FALSE(fs::exists("new-picture.txt"));
    EXPECT_FALSE(fs::exists("folder/NEW"));
    EXPECT_FALSE(fs::exists("--bogus"));
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
    ScratchDirectory scratch("vellora-args-");
    const Outcome help = run(VELLORA_BINARY, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* part : {"usage: vellora ", "vellora PATH", "VELLORA_PRINTER", "VELLORA_MOUSE", "VELLORA_CLIPBOARD", "man vellora"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;

    const Outcome version = run(VELLORA_BINARY, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "vellora " VELLORA_VERSION "\n");
#ifdef VELLORA_CONVERT_BINARY
    EXPECT_EQ(run(VELLORA_CONVERT_BINARY, "--version").out, "vellora-convert " VELLORA_VERSION "\n");
#endif
}

}  // namespace
