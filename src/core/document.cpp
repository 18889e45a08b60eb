/*
 * Keeps the fixed page grid. Its 1-based lines and columns are shifted down by one to index the
 * arrays.
 */
#include "core/document.h"

Line Document::blankLine() {
    Line line;
    line.fill(' ');
    return line;
}

void Document::clearDocument() { lines_.fill(blankLine()); }

std::string Document::text(int n, int from, int to) const {
    const Line& l = line(n);
    // Columns `from` to `to` become offset from − 1 and length to − from + 1, so columns 3 to 5
    // give offset 2, length 3.
    return std::string(reinterpret_cast<const char*>(l.data()) + from - 1, static_cast<std::size_t>(to - from + 1));
}

void Document::write(int n, int column, std::string_view text) {
    for (char ch : text) {
        if (column > lineLength) break;
        set(n, column++, static_cast<std::uint8_t>(ch));
    }
}
