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
// before a key, so a cell that still shows it was not drawn from the page.
constexpr char untouched = '~';
void markView(Session& s);

// Checks rows 1 to 24 after a key: each shows its page line from topLine,
// row 24 without column 80, which is blank. Marked cells that still show
// mean the view was not drawn from the page.
void expectView(Session& s);

// Checks every page line against `expected`, naming the lines that differ.
void expectPage(Session& s, const Page& expected);
