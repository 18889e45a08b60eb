#pragma once
#include <cstdint>

struct Editor;

// Puts character k (13 or 30-255) into the page at the cursor, translated by
// G MODE, and returns it as translated; 13 is never stored.
std::uint8_t storeCharacter(Editor& ed, std::uint8_t k);
// The typing step: store, show, move the cursor (and the view at row 24,
// column 80) and remember the character as lastTyped.
void typingStep(Editor& ed, std::uint8_t k);
// Ins: a blank opened at the cursor column of the cursor's line.
void insertCharacter(Editor& ed);
// Del: the character at the cursor column removed from the cursor's line.
void deleteCharacter(Editor& ed);
