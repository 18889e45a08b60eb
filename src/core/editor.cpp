#include "core/editor.h"

// Returns the page, the records, the feature states and the history to their launch values.
void Editor::resetToLaunch() {
    document.clearDocument();
    state = EditorState{};
    resetFeatureStatesToLaunch(*features);
    history.clear();
    exit = EditorExit::none;
    editing = false;
}
