#pragma once
#include "platform/input_event.h"

struct Editor;

// Ctrl-Ins: the marked block (block mode with both corners marked) or else
// the whole picture onto the system clipboard as UTF-8 text, each code as
// the glyph the editor shows, trailing blanks and blank lines dropped. The
// page, block mode and the marks stay as they are; row 25 says how many
// lines went, or why nothing did.
void copyToClipboard(Editor& ed);

// A pasted text placed as a rectangle with its top-left corner at the
// cursor: each line one page line lower at the same column. What passes
// column 80 or line 88 is cut, and a character code page 437 lacks becomes
// `?`; either costs one beep. The cursor ends after the last pasted
// character, as if it had been typed, and the view moves only as far as
// needed to show it.
void pasteText(Editor& ed, const PasteEvent& paste);
