#include "app/editor_loop.h"

#include "app/dispatch.h"
#include "core/editor.h"
#include "core/undo.h"
#include "core/view.h"

void enterEditor(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    screen.setColor(7, 0);
    screen.clearScreen();
    ed.state.graphicMode = false;
    ed.state.topLine = 1;
    ed.state.markerColumn = 1;
    redrawScreen(ed);
    screen.locate(1, 1);
    screen.showCursor(true);
}

namespace {

// Hands one key to its operation and records in the history the page lines
// it changed. Undo and redo move through the history and are not recorded.
void handleKey(Editor& ed, KeyCode key) {
    if (movesThroughHistory(key)) {
        dispatchKey(ed, key);
        return;
    }
    const StepKind kind = stepKindOf(ed, key);
    const PageLines before = pageForHistory(ed);
    const PagePlace from = cursorPlace(ed);
    dispatchKey(ed, key);
    ed.history.record(kind, before, pageForHistory(ed), from, cursorPlace(ed));
}

}  // namespace

void keyLoop(Editor& ed) {
    ed.exit = EditorExit::none;
    ed.editing = true;
    while (ed.exit == EditorExit::none) {
        refreshStatus(ed);
        handleKey(ed, ed.waitKey());
    }
    ed.editing = false;
}

void runEditor(Editor& ed) {
    // A picture opened from the title screen starts with no history.
    ed.history.clear();
    enterEditor(ed);
    keyLoop(ed);
}
