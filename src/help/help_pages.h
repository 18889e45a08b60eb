#pragma once

struct Editor;

// Runs the help pages until the user leaves them; the caller rebuilds its screen.
void showHelp(Editor& ed);
// Ctrl-Home in the editor: help, then the view again with the cursor where it was.
void helpKey(Editor& ed);
