#include "app/editor_loop.h"

#include "app/dispatch.h"
#include "core/editor.h"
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

void keyLoop(Editor& ed) {
    ed.exit = EditorExit::none;
    ed.editing = true;
    while (ed.exit == EditorExit::none) {
        refreshStatus(ed);
        dispatchKey(ed, ed.waitKey());
    }
    ed.editing = false;
}

void runEditor(Editor& ed) {
    enterEditor(ed);
    keyLoop(ed);
}
