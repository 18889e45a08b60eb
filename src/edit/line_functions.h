#pragma once

struct Editor;

// The Alt-F editing functions and the one-line clipboard; each works at the
// cursor and rewrites only what it changed.
void clsTop(Editor& ed);
void clsBot(Editor& ed);
void eraLin(Editor& ed);
void rptRow(Editor& ed);
void rptCol(Editor& ed);
void cpyRow(Editor& ed);
// In column 1, with no column to copy from, CPY COL beeps and changes nothing.
void cpyCol(Editor& ed);
void insLin(Editor& ed);
void delLin(Editor& ed);
void cut(Editor& ed);
void paste(Editor& ed);

// Lines d to 87 move one down; line 88 is lost; line d keeps its content.
void openLine(Editor& ed, int d);
// Lines d+1 to 88 move one up; line 88 becomes blank.
void closeLine(Editor& ed, int d);
