#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/startup.h"
#include "core/editor.h"
#include "platform/disk_files.h"
#include "platform/message_text.h"
#include "platform/system_printer.h"
#include "platform/terminal/terminal_console.h"
#include "recovery/emergency_save.h"

namespace {

// A line on standard error, its control characters shown, not obeyed.
void complain(const std::string& line) { std::fprintf(stderr, "%s\n", escapedForMessage(line).c_str()); }

// Keeps the open page, and says on standard error (after the terminal is
// back) where it went or why it could not be kept.
void keepOpenPage(Editor& editor, TerminalConsole& console) {
    const EmergencyCopy copy = saveEmergencyCopy(editor, emergencyHomeDirectory());
    console.restore();
    if (const std::string report = emergencyCopyReport(copy); !report.empty()) complain(report);
}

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
        try {
            runProgram(editor);
        } catch (const KeyboardClosed& closed) {
            keepOpenPage(editor, console);
            return closed.signal != 0 ? 128 + closed.signal : 1;
        } catch (const std::exception& error) {
            // Whatever went wrong, the open page is kept beside its file.
            keepOpenPage(editor, console);
            complain(std::string("vellora: ") + error.what());
            return 1;
        }
        console.restore();
        return 0;
    } catch (const std::exception& error) {
        complain(std::string("vellora: ") + error.what());
        return 1;
    }
}
