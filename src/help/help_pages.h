#pragma once

struct Editor;

// Runs the help pages from the main page until the user leaves them, and
// ends in colours 7 on 0; the caller rebuilds its screen.
void showHelp(Editor& ed);
// Ctrl-Home in the editor: help, then the view again with the cursor where it was.
void helpKey(Editor& ed);
