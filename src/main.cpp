/*
 * Builds the editor on a scripted console and the disk's files, runs it, and ends with status 0
 * once the keyboard closes.
 */
#include "core/editor.h"
#include "core/startup.h"
#include "platform/disk_files.h"
#include "platform/scripted_console.h"

// Placeholder until the terminal console lands.
int main() {
    ScriptedConsole console;
    DiskFiles files;
    Editor editor(console, files);
    try {
        runProgram(editor);
    } catch (const KeyboardClosed&) {
    }
    return 0;
}
