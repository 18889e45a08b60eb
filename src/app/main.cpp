#include <csignal>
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
#include "platform/message_text.h"
#include "platform/system_printer.h"
#include "platform/terminal/terminal_console.h"
#include "recovery/emergency_save.h"

namespace {

// A line on standard error, its control characters shown, not obeyed.
void complain(const std::string& line) { std::fprintf(stderr, "%s\n", escapedForMessage(line).c_str()); }

void print(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

}  // namespace

int main(int argc, char** argv) {
    // A printer pipe whose reader went away, or a file-size limit, makes the
    // write fail (EPIPE, EFBIG) and the failure is asked about, instead of
    // ending the program with the page.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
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
        complain("vellora: " + arguments.error);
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
            complain(std::string("vellora: ") + refused.what());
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
        const RunEnd end = picture ? runKeepingThePage(editor, emergencyHomeDirectory(), [&] { runPicture(editor, *picture); })
                                   : runKeepingThePage(editor, emergencyHomeDirectory());
        console.restore();
        for (const std::string& message : end.messages) complain(message);
        return end.status;
    } catch (const std::exception& error) {
        complain(std::string("vellora: ") + error.what());
        return 1;
    } catch (const ControlFlow& escaped) {
        complain(std::string("vellora: ") + escaped.what());
        return 1;
    } catch (...) {
        complain("vellora: an unknown exception");
        return 1;
    }
}
