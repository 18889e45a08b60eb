#pragma once
#include <string>
#include <string_view>

struct Editor;

// The picture file a name typed at the Ctrl-L prompt names: its first 8
// characters, cut at the first ".", with ".IMG" added; empty when nothing
// is left.
std::string loadFileName(std::string_view typed);

// Ctrl-L: the lines of another picture file into the page from the cursor's line.
void loadPicture(Editor& ed);
