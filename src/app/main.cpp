#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/guarded_run.h"
#include "app/path_picture.h"
#include "app/program_arguments.h"
#include "core/editor.h"
#include "platform/disk_files.h"
#include "platform/system_printer.h"
#include "platform/terminal/terminal_console.h"

namespace {

// Where an emergency copy goes when it cannot go beside its picture. (The
// password database is not asked: the program is linked statically.)
std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

void print(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

}  // namespace

int main(int argc, char** argv) {
    // The command line is answered, and a picture named on it looked at,
    // before the terminal is taken.
    const ProgramArguments arguments = parseProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
    switch (arguments.action) {
    case ProgramArguments::Action::help:
        print(stdout, editorUsage);
        return 0;
    case ProgramArguments::Action::version:
        print(stdout, editorVersion);
        return 0;
    case ProgramArguments::Action::usageError:
        std::fprintf(stderr, "vellora: %s\n", arguments.error.c_str());
        print(stderr, editorUsage);
        return 2;
    case ProgramArguments::Action::titleScreen:
    case ProgramArguments::Action::openPath:
        break;
    }
    std::optional<PathPicture> picture;
    if (arguments.action == ProgramArguments::Action::openPath) {
        try {
            picture = openPathPicture(arguments.path);
        } catch (const PathRefused& refused) {
            std::fprintf(stderr, "vellora: %s\n", refused.what());
            return 1;
        }
    }
    try {
        TerminalConsole console;
        DiskFiles files;
        SystemPrinter printer(printerDestination(std::getenv(printerVariable)));
        Editor editor(console, files, printer);
        // Whatever ends the run, the open page is kept before the terminal
        // is given back, and what is said about it follows on the shell's screen.
        const RunEnd end = picture ? runKeepingThePage(editor, homeDirectory(), [&] { runPicture(editor, *picture); })
                                   : runKeepingThePage(editor, homeDirectory());
        console.restore();
        for (const std::string& message : end.messages) std::fprintf(stderr, "%s\n", message.c_str());
        return end.status;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vellora: %s\n", error.what());
        return 1;
    } catch (const ControlFlow& escaped) {
        std::fprintf(stderr, "vellora: %s\n", escaped.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "vellora: an unknown exception\n");
        return 1;
    }
}
