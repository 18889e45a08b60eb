#pragma once

struct Editor;

// The block keys: mode, corner marks, and erase, copy and move of the
// marked rectangle.
void bMode(Editor& ed);
void bMark(Editor& ed);
void bErase(Editor& ed);
void bCopy(Editor& ed);
void bMove(Editor& ed);
