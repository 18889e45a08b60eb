#pragma once

struct Editor;

// Draws flow-chart symbol `index` (0 for Alt-1 up to 9 for Alt-0) centred
// on the cursor.
void drawSymbol(Editor& ed, int index);
