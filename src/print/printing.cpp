#include "print/printing.h"

#include "core/editor.h"

void printPage(Editor&) {}
