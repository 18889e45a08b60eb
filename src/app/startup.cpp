#include "app/startup.h"

#include <string>
#include <vector>

#include "app/editor_loop.h"
#include "core/editor.h"
#include "core/line_reader.h"
#include "core/view.h"
#include "file/picture_file.h"
#include "file/picture_names.h"
#include "help/help_pages.h"
#include "recovery/emergency_save.h"
#include "recovery/recovery.h"

namespace {

// The file list fills rows 6 to 17 in slots of 16 columns.
constexpr int listFirstRow = 6;
constexpr int listLastRow = 17;
constexpr int slotWidth = 16;
constexpr int slotsPerRow = ScreenBuffer::columns / slotWidth;

constexpr std::string_view cannotList = "Cannot list this directory: ";
constexpr std::string_view copyExists = "An emergency copy of this picture exists: ";
// The row below the two names.
constexpr int copyNoticeRow = 23;
constexpr std::string_view programName = "Vellora";
constexpr std::string_view programPurpose = "A Graphics Editor";
constexpr std::string_view programVersion = "Version 1.0";

void showFileList(Editor& ed, const std::vector<std::string>& names) {
    ScreenBuffer& screen = ed.screen();
    const std::size_t slots = static_cast<std::size_t>((listLastRow - listFirstRow + 1) * slotsPerRow);
    const std::size_t shown = names.size() <= slots ? names.size() : slots - 1;
    for (std::size_t i = 0; i < shown; ++i) {
        std::string name = shownFileName(names[i]);
        if (name.size() > slotWidth - 1) name = name.substr(0, slotWidth - 2) + "~";
        screen.locate(listFirstRow + static_cast<int>(i) / slotsPerRow, 1 + static_cast<int>(i % slotsPerRow) * slotWidth);
        screen.printGlyphs(name);
    }
    if (shown < names.size()) {
        screen.locate(listLastRow, 1 + (slotsPerRow - 1) * slotWidth);
        screen.printGlyphs("+" + std::to_string(names.size() - shown) + " more");
    }
}

// Steps 13 to 15: the title, the heading and the list of picture files.
void showTitle(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    screen.clearScreen();
    screen.setColor(Colour::blinkingYellow);
    screen.printText("  GRAPHIC EDITOR");
    screen.setColor(Colour::bright);
    screen.printText(" ---- developed by  ");
    screen.setColor(Colour::inverse);
    screen.printText("V O R N", true);
    screen.setColor(Colour::heading);
    screen.printText("", true);
    screen.printText("", true);
    screen.printText("Vellora Files in the Diskette", true);
    screen.setColor(Colour::normal);
    screen.printText("", true);
    try {
        showFileList(ed, ed.files.listPictureFiles());
    } catch (const ServiceFailure& failure) {
        if (failure.kind == FailureKind::fileNotFound) {
            recoverFromFailure(ed, FailurePlace::elsewhere, failure.kind);
            return;
        }
        // A directory that cannot be listed: its reason in place of the
        // list, and the name prompts still follow, so a name or the exit
        // code can be typed.
        const std::string message = std::string(cannotList) + failure.what();
        screen.beep();
        screen.setColor(Colour::bright);
        screen.printGlyphs(message.substr(0, ScreenBuffer::columns));
        screen.setColor(Colour::normal);
    }
}

void showPackageInformation(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    screen.setColor(Colour::normal);
    screen.clearScreen();
    screen.locate(10, 30);
    screen.setColor(Colour::bright);
    screen.printText(programName);
    screen.locate(12, 30);
    screen.setColor(Colour::normal);
    screen.printText(programPurpose);
    screen.locate(13, 30);
    screen.printText(programVersion);
    screen.locate(16, 30);
    screen.printText("Hit any key");
    ed.waitKey();
}

// Names an emergency copy of the picture just opened, below the names, so
// that the work it holds is found again.
void showEmergencyCopy(Editor& ed) {
    const std::string copy = existingEmergencyCopy(ed, emergencyHomeDirectory());
    if (copy.empty()) return;
    ScreenBuffer& screen = ed.screen();
    const std::string line = std::string(copyExists) + shownFileName(copy);
    screen.locate(copyNoticeRow, 1);
    screen.setColor(14, 0);
    screen.printGlyphs(line.substr(0, ScreenBuffer::columns - 1));
    screen.setColor(7, 0);
}

}  // namespace

std::string cutName(std::string_view typed) { return nameStem(typed, 6); }

void programStart(Editor& ed) {
    ed.document.clearDocument();
    ed.state.lineBuffer = Document::blankLine();
    ed.editing = false;
}

TitleOutcome selectFiles(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    ed.editing = false;
    ed.document.clearDocument();
    showTitle(ed);
    screen.locate(18, 1);
    screen.setColor(Colour::bright);
    screen.printText("  Key in the File Name   ", true);
    screen.printText("", true);
    screen.setColor(Colour::normal);
    const std::string typedInput = readLine(ed, LineReading::line("Input Vellora File   ")).text;
    if (typedInput == accessCode) {
        showPackageInformation(ed);
        return TitleOutcome::endProgram;
    }
    const std::string input = cutName(typedInput);
    std::string output = cutName(readLine(ed, LineReading::line("Output Vellora File  ")).text);
    if (output.empty()) output = input;
    if (output.empty()) {
        screen.clearScreen();
        return TitleOutcome::freshLaunch;
    }
    ed.state.outputFileName = pictureFileName(ed.files, output + ".IMG");
    ed.state.inputFileName = input.empty() ? std::string() : pictureFileName(ed.files, input + ".IMG");
    ed.state.inputPartlyLoaded = false;
    bool loadAbandoned = false;
    if (!ed.state.inputFileName.empty()) {
        try {
            loadDocument(ed, ed.state.inputFileName);
        } catch (const AbandonOperation&) {
            loadAbandoned = true;
            ed.state.inputPartlyLoaded = true;
        }
    }
    // The output file as loaded: a save tells from it whether another
    // program saved the picture in between.
    ed.state.outputStamp = ed.files.stampOf(ed.state.outputFileName);
    // Giving up a failed load starts the editor at once, without the hint.
    if (loadAbandoned) {
        runEditor(ed);
        return TitleOutcome::editorLeft;
    }
    showEmergencyCopy(ed);
    const KeyCode key =
        readLine(ed, LineReading::key("Press CTRL-HOME for Help during Editing ...  Hit return to Continue.. ")).endKey;
    if (key == KeyCode::extended(Scan::CtrlHome)) showHelp(ed);
    runEditor(ed);
    return TitleOutcome::editorLeft;
}

void runWithStartOvers(Editor& ed, const std::function<void()>& run) {
    for (;;) {
        try {
            run();
            return;
        } catch (const StartOver&) {
        } catch (const ServiceFailure& failure) {
            // A failure no operation classifies: the recovery decides, and
            // for any kind but a missing file that is a start over.
            try {
                recoverFromFailure(ed, FailurePlace::elsewhere, failure.kind);
            } catch (const StartOver&) {
            }
        }
    }
}

void runProgram(Editor& ed) {
    runWithStartOvers(ed, [&] {
        programStart(ed);
        for (;;) {
            switch (selectFiles(ed)) {
            case TitleOutcome::editorLeft:
                break;
            case TitleOutcome::endProgram:
                return;
            case TitleOutcome::freshLaunch:
                ed.resetToLaunch();
                programStart(ed);
                break;
            }
        }
    });
}
