/*
 * Draws a chosen flow-chart symbol into the page with its top row on the cursor's line, centred on
 * the cursor column.
 */
#include "edit/flow_symbols.h"

#include "core/editor.h"
#include "edit/flow_symbol_table.h"

void drawSymbol(Editor& ed, int index) {
    const FlowSymbol& symbol = flowSymbols().at(static_cast<std::size_t>(index));
    const int column = ed.state.cursor.column;
    // Too near the left edge: refused without a sound.
    if (!symbol.fitsAtColumn(column)) return;
    const int left = symbol.leftColumn(column);
    const int firstLine = ed.state.cursor.line;
    // Rows that would fall below the page's last line are left out.
    for (int j = 0; j < symbol.height() && firstLine + j <= Document::lineCount; ++j)
        ed.document.write(firstLine + j, left, symbol.rows[static_cast<std::size_t>(j)]);
}
