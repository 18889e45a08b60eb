#include "support/session.h"

#include "app/editor_loop.h"
#include "app/startup.h"
#include "support/key_names.h"

Session::Session() = default;

void Session::enter() {
    // As a picture opened from the title screen: the output file as it is
    // now is the one this editor loaded.
    ed.state.outputStamp = files.stampOf(ed.state.outputFileName);
    enterEditor(ed);
}

void Session::at(int row, int column) {
    placeCursor(ed, row, column);
    screen().locate(row, column);
    screen().showCursor(true);
}

void Session::press(std::string_view keys) {
    for (const KeyCode& key : parseKeys(keys)) console.push(key);
    try {
        keyLoop(ed);
    } catch (const KeyboardClosed&) {
    }
}

void Session::runProgramWith(std::string_view keys) {
    for (const KeyCode& key : parseKeys(keys)) console.push(key);
    try {
        runProgram(ed);
    } catch (const KeyboardClosed&) {
    }
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}
