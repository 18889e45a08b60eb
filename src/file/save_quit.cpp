#include "file/save_quit.h"

#include <string>

#include "core/editor.h"
#include "file/picture_file.h"
#include "platform/failure.h"
#include "recovery/recovery.h"  // the overwrite and quit questions are asked as the failure questions are

namespace {

constexpr std::string_view quitQuestion = "  !!!    Quit without saving .....   (Y/N)  ";
constexpr std::string_view overwritePartlyLoaded = "Input was not fully loaded. Overwrite (Y/N)";
constexpr std::string_view overwriteChanged = "Picture changed on disk since it was loaded. Overwrite (Y/N)";

// True when the output file is there and is not the one this editor last
// loaded or saved: another program (another editor) saved it meanwhile.
bool changedOnDisk(Editor& ed) {
    const std::optional<FileStamp> now = ed.files.stampOf(ed.state.outputFileName);
    return now && now != ed.state.outputStamp;
}

// Saves the page; false when the user gave the save up. A page whose loading
// was given up would replace the whole picture it came from with its blank or
// partial copy, and a picture saved by someone else since it was loaded would
// lose their work: such a save asks first.
bool savePicture(Editor& ed) {
    EditorState& state = ed.state;
    if (state.inputPartlyLoaded && state.outputFileName == state.inputFileName) {
        if (!askYesNo(ed, overwritePartlyLoaded)) return false;
        state.inputPartlyLoaded = false;
    }
    if (changedOnDisk(ed) && !askYesNo(ed, overwriteChanged)) return false;
    try {
        saveDocument(ed, state.outputFileName);
    } catch (const AbandonOperation&) {
        return false;
    }
    state.savedPage = ed.document;
    state.outputStamp = ed.files.stampOf(state.outputFileName);
    return true;
}

}  // namespace

void saveAndExit(Editor& ed) {
    if (!savePicture(ed)) return;
    ed.screen().setColor(Colour::normal);
    ed.screen().clearScreen();
    ed.exit = EditorExit::titleScreen;
}

void saveAndContinue(Editor& ed) { savePicture(ed); }

void quitWithoutSaving(Editor& ed) {
    if (!askYesNo(ed, quitQuestion, QuestionLook::warning)) return;
    ed.screen().clearScreen();
    ed.exit = EditorExit::titleScreen;
}
