#pragma once
#include "core/history.h"

struct Editor;

// The page cell under the cursor.
PagePlace cursorPlace(const Editor& ed);

// Undo (Ctrl-Z): the page as it was before the last step, the cursor where
// the step began. Beeps when there is nothing to undo.
void undo(Editor& ed);
// Redo (Ctrl-Y): the last undone step made again, the cursor where it ended.
// Beeps when there is nothing to redo.
void redo(Editor& ed);
