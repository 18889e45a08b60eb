#pragma once
#include "graphics/box_junctions.h"

struct Editor;

// L MODE (Ctrl-T): line mode goes off, single, double and off again, and
// the status row shows it. (In block mode the key table gives Ctrl-T the
// block's line conversion instead.)
void cycleLineMode(Editor& ed);
// True while the arrows and the mouse draw: line mode on, block mode off.
bool drawingLines(const Editor& ed);
// One step of a line in the style of line mode: the cursor's cell and its
// neighbour in `direction` each gain the arm towards the other, and the
// cursor moves to the neighbour. Returns false, drawing nothing and leaving
// the cursor, when the neighbour lies outside the view.
bool drawLineStep(Editor& ed, Direction direction);
// Ends the line being drawn: its loose ends are forgotten, and a later line
// takes each cell as its character shows it.
void endStroke(Editor& ed);
// Draws from the cursor to screen cell (row, column) of the view, first
// across, then up or down, one step at a time.
void drawLineTo(Editor& ed, int row, int column);
