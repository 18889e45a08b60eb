#pragma once

struct Editor;

// Enters the editor: a fresh view from line 1, G MODE and line mode off,
// cursor home.
void enterEditor(Editor& ed);
// One turn of the key loop: the status row, one key or mouse report, its operation.
void loopStep(Editor& ed);
// The key loop: status row, key or mouse report, dispatch, until an operation leaves the editor.
void keyLoop(Editor& ed);
// Enters the editor and runs the key loop until an operation leaves it.
void runEditor(Editor& ed);
