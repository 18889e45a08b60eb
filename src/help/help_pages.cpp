#include "help/help_pages.h"

#include "core/editor.h"
#include "core/view.h"

void showHelp(Editor&) {}

void helpKey(Editor& ed) {
    showHelp(ed);
    redrawScreen(ed);
}
