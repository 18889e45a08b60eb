#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/guarded_run.h"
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

}  // namespace

int main() {
    try {
        TerminalConsole console;
        DiskFiles files;
        SystemPrinter printer(printerDestination(std::getenv(printerVariable)));
        Editor editor(console, files, printer);
        // Whatever ends the run, the open page is kept before the terminal
        // is given back, and what is said about it follows on the shell's screen.
        const RunEnd end = runKeepingThePage(editor, homeDirectory());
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
