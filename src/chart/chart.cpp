/*
 * Gives chart and chartV bodies that leave the editor unchanged.
 */
#include "chart/chart.h"

#include "core/editor.h"

void chart(Editor&) {}
void chartV(Editor&) {}
