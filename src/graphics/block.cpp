#include "graphics/block.h"

#include "core/editor.h"

void bMode(Editor&) {}
void bMark(Editor&) {}
void bErase(Editor&) {}
void bCopy(Editor&) {}
void bMove(Editor&) {}
