#pragma once
#include "core/history.h"
#include "platform/input_event.h"

struct Editor;

// A mouse report in the editor. The left button on the view (rows 1 to 24)
// puts the cursor on its cell; held and moved, it draws in line mode, marks
// the block's two corners in block mode (where it went down and where it came
// up), and otherwise takes the cursor along. The wheel moves the view three
// lines. Row 25 and the other buttons do nothing.
void dispatchMouse(Editor& ed, const MouseEvent& report);

// How the report joins the undo history: while line mode draws, the held
// button's moves and its release are a stroke, which the arrows that follow
// continue; a press starts a new one. Every other report stands alone.
StepKind mouseStepKind(const Editor& ed, const MouseEvent& report);
