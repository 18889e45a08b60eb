#include "file/save_quit.h"

#include <string>

#include "core/editor.h"
#include "file/picture_file.h"
#include "platform/failure.h"
#include "recovery/recovery.h"  // the overwrite and quit questions are asked as the failure questions are

namespace {

constexpr std::string_view quitQuestion = "  !!!    Quit without saving .....   (Y/N)  ";
constexpr std::string_view overwritePartlyLoaded = "Input was not fully loaded. Overwrite (Y/N)";

// Saves the page; false when the user gave the save up. A page whose loading
// was given up would replace the whole picture it came from with its blank or
// partial copy: the first save over that file asks first.
bool savePicture(Editor& ed) {
    EditorState& state = ed.state;
    if (state.inputPartlyLoaded && state.outputFileName == state.inputFileName) {
        if (!askYesNo(ed, overwritePartlyLoaded)) return false;
        state.inputPartlyLoaded = false;
    }
    try {
        saveDocument(ed, ed.state.outputFileName);
        return true;
    } catch (const AbandonOperation&) {
        return false;
    }
}

}  // namespace

void saveAndExit(Editor& ed) {
    if (!savePicture(ed)) return;
    ed.screen().setColor(7, 0);
    ed.screen().clearScreen();
    ed.exit = EditorExit::titleScreen;
}

void saveAndContinue(Editor& ed) { savePicture(ed); }

void quitWithoutSaving(Editor& ed) {
    if (!askYesNo(ed, quitQuestion, QuestionLook::warning)) return;
    ed.screen().clearScreen();
    ed.exit = EditorExit::titleScreen;
}
