#include <cstdio>
#include <cstdlib>
#include <exception>

#include "core/editor.h"
#include "app/startup.h"
#include "platform/disk_files.h"
#include "platform/system_printer.h"
#include "platform/terminal/terminal_console.h"
#include "recovery/emergency_save.h"

int main() {
    try {
        TerminalConsole console;
        DiskFiles files;
        SystemPrinter printer(printerDestination(std::getenv(printerVariable)));
        Editor editor(console, files, printer);
        try {
            runProgram(editor);
        } catch (const KeyboardClosed& closed) {
            saveEmergencyCopy(editor);
            console.restore();
            return closed.signal != 0 ? 128 + closed.signal : 1;
        } catch (const std::exception& error) {
            // Whatever went wrong, the open page is kept beside its file.
            saveEmergencyCopy(editor);
            console.restore();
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
