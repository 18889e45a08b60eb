#include "core/editor.h"

void Editor::resetToLaunch() {
    document.clearDocument();
    state = EditorState{};
    block = BlockState{};
    chart = ChartParameters{};
    effects = PrintEffects{};
    history.clear();
    exit = EditorExit::none;
    editing = false;
}
