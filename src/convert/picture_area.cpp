/*
 * Finds the part of a page worth drawing, and builds a page from a picture file's bytes, one
 * fixed-length record per line.
 */
#include "convert/picture_area.h"

#include <algorithm>

namespace {

// Codes that show nothing: code 0 and the two blanks.
bool showsNothing(std::uint8_t code) { return code == 0 || code == ' ' || code == 255; }

}  // namespace

CellArea imageArea(const Document& page, bool full) {
    CellArea whole;
    if (full) return whole;
    // Starts past every edge so the first shown cell sets all four bounds; lastLine stays 0 only
    // when nothing shows.
    CellArea used{Document::lineCount + 1, 0, Document::lineLength + 1, 0};
    for (int n = 1; n <= Document::lineCount; ++n)
        for (int k = 1; k <= Document::lineLength; ++k)
            if (!showsNothing(page.at(n, k))) {
                used.firstLine = std::min(used.firstLine, n);
                used.lastLine = std::max(used.lastLine, n);
                used.firstColumn = std::min(used.firstColumn, k);
                used.lastColumn = std::max(used.lastColumn, k);
            }
    if (used.lastLine == 0) return whole;
    return {std::max(1, used.firstLine - 1), std::min(Document::lineCount, used.lastLine + 1),
            std::max(1, used.firstColumn - 1), std::min(Document::lineLength, used.lastColumn + 1)};
}

Document pictureFromBytes(std::string_view bytes) {
    Document page;
    for (int n = 1; n <= Document::lineCount; ++n) {
        const std::size_t start = static_cast<std::size_t>(n - 1) * Document::lineLength;
        // A short file stops here, leaving later lines as a fresh page has them.
        if (start >= bytes.size()) break;
        page.write(n, 1, bytes.substr(start, Document::lineLength));
    }
    return page;
}
