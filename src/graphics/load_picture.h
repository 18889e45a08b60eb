#pragma once

struct Editor;

// Ctrl-L: the lines of another picture file into the page from the cursor's line.
void loadPicture(Editor& ed);
