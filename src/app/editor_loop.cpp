#include "app/editor_loop.h"

#include "app/dispatch.h"
#include "app/mouse_input.h"
#include "core/editor.h"
#include "core/undo.h"
#include "core/view.h"
#include "graphics/block.h"
#include "graphics/line_stroke.h"
#include "recovery/emergency_save.h"

void enterEditor(Editor& ed) {
    ed.state.graphicMode = false;
    ed.state.lineMode = LineMode::off;
    ed.pointer = PointerState{};
    ed.stroke = LineStroke{};
    ed.state.topLine = 1;
    ed.state.cursor = PagePlace{};
    ed.state.markerColumn = 1;
    dropCovers(ed);
    drawViewAndRuler(ed);
}

namespace {

// Hands one key, mouse report or paste to its operation and records in the
// history the page lines it changed. Undo and redo move through the history
// and are not recorded.
void handleInput(Editor& ed, const InputEvent& event) {
    const KeyCode* key = std::get_if<KeyCode>(&event);
    if (key && movesThroughHistory(*key)) {
        dispatchKey(ed, *key);
        return;
    }
    const MouseEvent* mouse = std::get_if<MouseEvent>(&event);
    // A paste is one step of its own, however many lines it writes.
    const StepKind kind = key ? stepKindOf(ed, *key) : mouse ? mouseStepKind(ed, *mouse) : StepKind::single;
    const PageLines before = pageForHistory(ed);
    const PagePlace from = cursorPlace(ed);
    if (key)
        dispatchKey(ed, *key);
    else if (mouse)
        dispatchMouse(ed, *mouse);
    else
        dispatchPaste(ed, std::get<PasteEvent>(event));
    ed.history.record(kind, before, pageForHistory(ed), from, cursorPlace(ed));
}

}  // namespace

void loopStep(Editor& ed) {
    drawFrame(ed);
    const InputEvent event = ed.waitInput();
    endStatusNotice(ed);
    handleInput(ed, event);
}

void keyLoop(Editor& ed) {
    ed.exit = EditorExit::none;
    ed.editing = true;
    while (ed.exit == EditorExit::none) loopStep(ed);
    ed.editing = false;
}

void runEditor(Editor& ed) {
    // A picture opened from the title screen starts with no history, and as
    // its file holds it: until it changes, there is nothing a crash could lose.
    ed.history.clear();
    ed.state.savedPage = ed.document;
    prepareCrashCopy(ed, emergencyHomeDirectory());
    enterEditor(ed);
    keyLoop(ed);
}
