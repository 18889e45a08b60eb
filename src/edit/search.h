#pragma once

struct Editor;

// Finds searchText below the cursor (asking for it when empty) and moves
// the view and the cursor to the match.
void searchForward(Editor& ed);
// Ctrl-S: a new search text, then searchForward.
void searchNew(Editor& ed);
