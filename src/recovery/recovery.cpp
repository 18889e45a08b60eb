/*
 * Decides what follows a failed step. attempt catches a ServiceFailure and calls
 * recoverFromFailure. For an asking place, it shows that place's question through askYesNo: yes
 * throws AbandonOperation, and no returns so the step is repeated.
 */
#include "recovery/recovery.h"

#include "core/editor.h"
#include "core/line_reader.h"
#include "core/view.h"

namespace {

// The question of each asking place.
std::string_view questionFor(FailurePlace place) {
    switch (place) {
    case FailurePlace::printerOutput: return "Printer error. Quit printing (Y/N)";
    case FailurePlace::inputOpen: return "Input open error abort (Y/N)";
    case FailurePlace::inputRead: return "Input read error abort (Y/N)";
    case FailurePlace::outputOpen: return "Output open error abort (Y/N)";
    case FailurePlace::outputWrite: return "Write error abort (Y/N)";
    case FailurePlace::elsewhere: break;
    }
    // elsewhere has no question; recoverFromFailure handles it without asking.
    return {};
}

}  // namespace

bool askYesNo(Editor& ed, std::string_view prompt, QuestionLook look) {
    ScreenBuffer& screen = ed.screen();
    if (look == QuestionLook::warning) {
        clearStatusRow(ed);
        screen.setColor(15, 0);
        screen.beep();
    }
    screen.locate(25, 1);
    const std::string answer = readLine(ed, LineReading::ask(prompt)).text;
    if (look == QuestionLook::warning) screen.setColor(7, 0);
    restoreStatusRow(ed);
    return answer == "Y" || answer == "y";
}

void recoverFromFailure(Editor& ed, FailurePlace place, FailureKind kind) {
    if (place != FailurePlace::elsewhere) {
        if (askYesNo(ed, questionFor(place))) throw AbandonOperation{place};
        return;
    }
    // A missing file only shows its message and returns, so attempt runs the step again. Any other
    // failure elsewhere throws StartOver.
    if (kind == FailureKind::fileNotFound) {
        ScreenBuffer& screen = ed.screen();
        screen.beep();
        screen.setColor(15, 0);
        screen.printText("No Vellora Files on Disc");
        screen.setColor(7, 0);
        return;
    }
    throw StartOver{};
}
