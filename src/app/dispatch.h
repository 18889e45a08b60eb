#pragma once
#include <span>

#include "core/history.h"
#include "platform/input_event.h"
#include "platform/key_code.h"

struct Editor;

using Operation = void (*)(Editor&);

// What a key of the table does while block mode is on. (Typed characters
// and the Shift-F graphic keys beep instead; the dispatch does that itself.)
enum class InBlockMode { works, nothing };

// One row of the key table: a key, the name of its operation, the
// operation and its block-mode rule.
struct KeyBinding {
    KeyCode key;
    const char* name;
    Operation run;
    InBlockMode inBlockMode;
};

// Every key of the editor with an operation of its own. Typed characters and
// the graphic keys go through the typing step instead.
std::span<const KeyBinding> keyTable();

// Hands one key to its operation, with the block-mode filter.
void dispatchKey(Editor& ed, KeyCode key);
// A paste goes into the page at the cursor; in block mode it only beeps.
void dispatchPaste(Editor& ed, const PasteEvent& paste);

// How the key joins the undo history: typed and graphic characters, RPT CHR
// and Enter on rows 1-23 (the keys of the typing step) make runs, and so do
// the arrows in line mode (a stroke).
StepKind stepKindOf(const Editor& ed, KeyCode key);
// Undo and redo: keys that move through the history instead of adding to it.
bool movesThroughHistory(KeyCode key);

// RPT CHR (Alt-F4): lastTyped dispatched again as a typed key.
void rptChr(Editor& ed);
// The page clear of extended code 255: a blank page, the editor entered anew.
void pageClear(Editor& ed);
