#include "core/undo.h"

#include <algorithm>

#include "core/editor.h"
#include "core/view.h"

namespace {

// Puts the cursor on the step's place. The view moves only when that place
// is off screen; it then shows the place's line in the middle row.
void showApplied(Editor& ed, const History::Applied& applied) {
    const PagePlace place = applied.place;
    const int top = ed.state.topLine;
    if (place.line < top || place.line >= top + viewRows) {
        ed.state.topLine = std::clamp(place.line - viewRows / 2 + 1, 1, lastTopLine);
        dropCovers(ed);
    }
    ed.state.cursor = place;
}

void applyOrBeep(Editor& ed, std::optional<History::Applied> (History::*step)(Document&)) {
    if (auto applied = (ed.history.*step)(ed.document))
        showApplied(ed, *applied);
    else
        ed.screen().beep();
}

}  // namespace

PagePlace cursorPlace(const Editor& ed) { return ed.state.cursor; }

void undo(Editor& ed) { applyOrBeep(ed, &History::undo); }

void redo(Editor& ed) { applyOrBeep(ed, &History::redo); }
