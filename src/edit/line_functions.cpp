#include "edit/line_functions.h"

#include "core/editor.h"

void clsTop(Editor&) {}
void clsBot(Editor&) {}
void eraLin(Editor&) {}
void rptRow(Editor&) {}
void rptCol(Editor&) {}
void cpyRow(Editor&) {}
void cpyCol(Editor&) {}
void insLin(Editor&) {}
void delLin(Editor&) {}
void cut(Editor&) {}
void paste(Editor&) {}
void openLine(Editor&, int) {}
void closeLine(Editor&, int) {}
