#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/guarded_run.h"
#include "core/editor.h"
#include "platform/disk_files.h"
#include "platform/message_text.h"
#include "platform/system_printer.h"
#include "platform/terminal/terminal_console.h"
#include "recovery/emergency_save.h"

namespace {

// A line on standard error, its control characters shown, not obeyed.
void complain(const std::string& line) { std::fprintf(stderr, "%s\n", escapedForMessage(line).c_str()); }

}  // namespace

int main() {
    // A printer pipe whose reader went away, or a file-size limit, makes the
    // write fail (EPIPE, EFBIG) and the failure is asked about, instead of
    // ending the program with the page.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        TerminalConsole console;
        DiskFiles files;
        SystemPrinter printer(printerDestination(std::getenv(printerVariable)));
        Editor editor(console, files, printer);
        // Whatever ends the run, the open page is kept before the terminal
        // is given back, and what is said about it follows on the shell's screen.
        const RunEnd end = runKeepingThePage(editor, emergencyHomeDirectory());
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
