#pragma once
#include <string>

struct Editor;

// Reads up to `width` digits at the cursor; Enter ends early. 0 when none.
int readDigits(Editor& ed, int width);
// Reads up to `width` characters (codes 30-255) at the cursor; Enter ends early.
std::string readText(Editor& ed, int width);
