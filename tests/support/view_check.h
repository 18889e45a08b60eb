#pragma once
#include <array>

#include "core/document.h"
#include "support/session.h"

// The page as it was before a key, to build what is expected after it.
using Page = std::array<Line, Document::lineCount>;

// A page in which each line and each column differ from their neighbours
// (codes 33 to 122), so that any moved, copied or blanked cell shows.
Page distinctPage();
// Puts the distinct page into the session's document and returns it.
Page fillDistinct(Session& s);

// A screen cell no page of the tests holds: rows 1 to 24 are filled with it
// before a key, so a cell that still shows it was not rewritten.
constexpr char untouched = '~';
void markView(Session& s);

// Which cells of rows 1 to 24 an operation rewrites from the page.
enum class Redrawn { nothing, cursorRow, fromCursorRow, cursorColumn, wholeScreen };

// Checks rows 1 to 24 after a key: the cells of `what` (for the cursor at
// row, column) show their page characters, every other cell is still
// marked. Column 80 of row 24 is never drawn from the page: it is blank
// wherever row 24 (or column 80) is rewritten.
void expectView(Session& s, Redrawn what, int row, int column);

// Checks every page line against `expected`, naming the lines that differ.
void expectPage(Session& s, const Page& expected);
