#pragma once

struct Editor;

// Enters the editor: a fresh view from line 1, G MODE off, cursor home.
void enterEditor(Editor& ed);
// The key loop: status row, key, dispatch, until an operation leaves the editor.
void keyLoop(Editor& ed);
// Enters the editor and runs the key loop until an operation leaves it.
void runEditor(Editor& ed);
