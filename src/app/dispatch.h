#pragma once
#include <span>

#include "core/history.h"
#include "platform/input_event.h"
#include "platform/key_code.h"

struct Editor;

using Operation = void (*)(Editor&);

// What a key of the table does while block mode is on.
enum class InBlockMode {
    works,    // what it always does
    nothing,  // the key is passed over
    beep,     // refused with a beep
    other,    // the row's blockModeRun instead
};

// How a key joins the undo history.
enum class UndoStep {
    single,                // a step of its own
    typing,                // a typing run
    typingAboveBottomRow,  // a typing run on rows 1-23; on row 24 a step of its own
    strokeInLineMode,      // a stroke while line mode draws, else a step of its own
    throughHistory,        // undo and redo: no step, they move through the steps
};

// One row of the key table: everything about a key. Its name is the key
// chart's label.
struct KeyBinding {
    KeyCode key;
    const char* name;
    Operation run;
    InBlockMode inBlockMode;
    UndoStep undoStep;
    Operation blockModeRun = nullptr;  // for InBlockMode::other
};

// Every key of the editor with an operation of its own.
std::span<const KeyBinding> keyTable();

// Hands one key to its operation, as its row says for block mode.
void dispatchKey(Editor& ed, KeyCode key);
// A paste goes into the page at the cursor; in block mode it only beeps.
void dispatchPaste(Editor& ed, const PasteEvent& paste);

// How the key joins the undo history, as its row says.
StepKind stepKindOf(const Editor& ed, KeyCode key);
// Undo and redo: keys that move through the history instead of adding to it.
bool movesThroughHistory(KeyCode key);

// RPT CHR (Alt-F4): lastTyped dispatched again as a typed key.
void repeatLastCharacter(Editor& ed);
// The page clear of extended code 255: a blank page, the editor entered anew.
void pageClear(Editor& ed);
