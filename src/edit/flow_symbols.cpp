#include "edit/flow_symbols.h"

#include "core/editor.h"

void drawSymbol(Editor&, int) {}
