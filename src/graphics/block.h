#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/history.h"

struct Editor;

// The page as the history sees it: a marked block corner holds the character
// its mark hides, so marks never enter the history and no undo brings one back.
PageLines pageForHistory(const Editor& ed);

// The block keys: mode, corner marks, and erase, copy and move of the
// marked rectangle.
void toggleBlockMode(Editor& ed);
void markBlockCorner(Editor& ed);
void eraseBlock(Editor& ed);
void copyBlock(Editor& ed);
void moveBlock(Editor& ed);
// The box-drawing lines of the marked block turned from single to double,
// or from double to single when the block holds only double lines; then
// block mode ends as after B ERASE.
void swapBlockLineStyle(Editor& ed);
// The characters of the marked block, one string of codes per line, the
// corner marks as the characters they hide; none unless block mode is on
// with both corners marked.
std::optional<std::vector<std::string>> markedBlock(const Editor& ed);
