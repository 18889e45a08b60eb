#pragma once
#include <string_view>

#include "core/document.h"

// A rectangle of page cells, lines and columns counted from 1, inclusive.
struct CellArea {
    int firstLine = 1, lastLine = Document::lineCount;
    int firstColumn = 1, lastColumn = Document::lineLength;
    int lines() const { return lastLine - firstLine + 1; }
    int columns() const { return lastColumn - firstColumn + 1; }
};

// The cells an image of the page shows: the whole page when `full` (or when
// nothing is on it), else the non-blank cells and one blank cell around them.
CellArea imageArea(const Document& page, bool full);

// The page held in the bytes of a picture file: record n is line n; bytes
// missing from a short file read as blanks, as the editor loads them.
Document pictureFromBytes(std::string_view bytes);
