#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/startup.h"
#include "core/editor.h"
#include "platform/disk_files.h"
#include "platform/system_printer.h"
#include "platform/terminal/terminal_console.h"
#include "recovery/emergency_save.h"

namespace {

// Where an emergency copy goes when it cannot go beside its picture. (The
// password database is not asked: the program is linked statically.)
std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

// Keeps the open page, and says on standard error (after the terminal is
// back) where it went or why it could not be kept.
void keepOpenPage(Editor& editor, TerminalConsole& console) {
    const EmergencyCopy copy = saveEmergencyCopy(editor, homeDirectory());
    console.restore();
    if (const std::string report = emergencyCopyReport(copy); !report.empty())
        std::fprintf(stderr, "%s\n", report.c_str());
}

}  // namespace

int main() {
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
            std::fprintf(stderr, "vellora: %s\n", error.what());
            return 1;
        }
        console.restore();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vellora: %s\n", error.what());
        return 1;
    }
}
