#pragma once

struct Editor;

// Enters the editor: a fresh view from line 1, G MODE off, cursor home.
void enterEditor(Editor& ed);
// Enters the editor and runs the key loop until an operation leaves it.
void runEditor(Editor& ed);
