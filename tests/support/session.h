#pragma once
#include <string>
#include <string_view>

#include "core/editor.h"
#include "core/view.h"
#include "platform/scripted_console.h"
#include "support/memory_files.h"
#include "support/recording_printer.h"

// The whole program logic on a scripted console, in-memory files and a
// recording printer.
struct Session {
    ScriptedConsole console;
    MemoryFiles files;
    RecordingPrinter printer;
    Editor ed{console, files, printer};

    Session();
    // The editor refers to this session's console and files: never copied.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Enters the editor (blank view from line 1, cursor home) without keys,
    // the output file as it is now taken as loaded.
    void enter();
    // Puts the cursor at a screen row and column, as the movement keys would,
    // and the screen's cursor there.
    void at(int row, int column);
    // Runs the editor's key loop over `keys` (tmux names, see key_names.h)
    // until they run out or the editor is left.
    void press(std::string_view keys);
    // Runs the whole program from launch over `keys` until they run out.
    void runProgramWith(std::string_view keys);

    ScreenBuffer& screen() { return ed.screen(); }
    // Screen row `row`, columns from..to, as bytes.
    std::string row(int row, int from = 1, int to = 80) { return screen().text(row, from, to); }
    // Page line n, columns from..to, as bytes.
    std::string line(int n, int from = 1, int to = 80) { return ed.document.text(n, from, to); }
    // Writes text into the page (not the screen) at line n from column.
    void put(int n, int column, std::string_view text) { ed.document.write(n, column, text); }
};

// Screen row text with the ruler's control of the status row left out:
// trailing blanks removed, for readable comparisons.
std::string trimmed(std::string text);
