#include "core/search.h"

#include "core/editor.h"

void searchForward(Editor&) {}

// Clears the search text kept in the editor state, then calls searchForward.
void searchNew(Editor& ed) {
    ed.state.searchText.clear();
    searchForward(ed);
}
