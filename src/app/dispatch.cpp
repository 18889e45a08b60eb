/*
 * Maps each key to its operation through one constant table. Each row also says what the key does
 * in block mode and how it joins the undo history. dispatchKey runs a key, and stepKindOf and
 * movesThroughHistory tell the key loop how to record it. All three go through findBinding, so the
 * same row answers each question. Page characters have no rows of their own: they share one row
 * whose empty operation sends them through the typing step, and a key found in no row only ends
 * the line stroke.
 */
#include "app/dispatch.h"

#include <array>

#include "app/editor_loop.h"
#include "chart/chart.h"
#include "core/editor.h"
#include "core/undo.h"
#include "core/view.h"
#include "edit/flow_symbol_table.h"
#include "edit/flow_symbols.h"
#include "edit/line_functions.h"
#include "edit/movement.h"
#include "edit/search.h"
#include "edit/typing.h"
#include "file/save_quit.h"
#include "graphics/block.h"
#include "graphics/clipboard.h"
#include "graphics/graphic_keys.h"
#include "graphics/line_drawing.h"
#include "graphics/load_picture.h"
#include "help/help_pages.h"
#include "print/printing.h"

namespace {

using enum InBlockMode;
using enum UndoStep;

// A template gives each flow-chart symbol key a plain function of its own, since the table's
// Operation pointer can carry no index.
template <int index>
void drawSymbolKey(Editor& ed) {
    drawSymbol(ed, index);
}

// A graphic key types its character.
template <std::uint8_t scan>
void typeGraphicKey(Editor& ed) {
    // The F-key's character goes through the same typing step as a typed page character, so it
    // joins typing runs; the table instantiates this only with the F1-F10 and Shift-F1 to
    // Shift-F10 scan codes.
    typingStep(ed, *graphicKeyFor(scan));
}

// An arrow key: in line mode it draws a line step; at the view's edge, and
// with line mode off, it moves the cursor as always.
template <Direction direction, Operation move>
void arrowKey(Editor& ed) {
    // drawLineStep is asked only while lines are drawn, and its false answer falls through to the
    // plain move. In block mode the row's blockModeRun, the move alone, runs instead of this.
    if (!(drawingLines(ed) && drawLineStep(ed, direction))) move(ed);
}

constexpr KeyCode typed(std::uint8_t code) { return KeyCode::typed(code); }
constexpr KeyCode ext(std::uint8_t scan) { return KeyCode::extended(scan); }

// In block mode the page holds marks the history never saw, so undo and
// redo beep there; the arrows only move, and Ctrl-T changes the block's
// lines instead of the line mode.
constexpr std::array bindings{
    // One-character control codes.
    KeyBinding{typed(Ctrl::A), "ALT-END", altEnd, works, single},
    KeyBinding{typed(Ctrl::B), "ALT-DOWN", altDown, works, single},
    KeyBinding{typed(Ctrl::C), "ALT-PG DN", altPageDown, works, single},
    KeyBinding{typed(Ctrl::D), "ALT-LEFT", altLeft, works, single},
    KeyBinding{typed(Ctrl::F), "ALT-RIGHT", altRight, works, single},
    KeyBinding{typed(Ctrl::G), "ALT-HOME", altHome, works, single},
    KeyBinding{typed(Ctrl::H), "ALT-UP", altUp, works, single},
    KeyBinding{typed(Ctrl::I), "ALT-PG UP", tabRight, works, single},
    KeyBinding{typed(Ctrl::L), "Load a Picture", loadPicture, works, single},
    KeyBinding{typed(Ctrl::M), "Enter", enterKey, works, typingAboveBottomRow},
    KeyBinding{typed(Ctrl::N), "Search Next", searchForward, works, single},
    KeyBinding{typed(Ctrl::R), "Redraw", repaintScreen, works, single},
    KeyBinding{typed(Ctrl::S), "Search", searchNew, works, single},
    KeyBinding{typed(Ctrl::Y), "Redo", redo, beep, throughHistory},
    KeyBinding{typed(Ctrl::Z), "Undo", undo, beep, throughHistory},
    KeyBinding{typed(Ctrl::T), "L MODE", cycleLineMode, other, single, swapBlockLineStyle},
    KeyBinding{typed(Code::Esc), "Quit without Save", quitWithoutSaving, works, single},
    // The cursor pad.
    KeyBinding{ext(Scan::Home), "Home of Current Screen", cursorHome, works, single},
    KeyBinding{ext(Scan::Up), "Up", arrowKey<Direction::up, cursorUp>, other, strokeInLineMode, cursorUp},
    KeyBinding{ext(Scan::PgUp), "Previous Page", pageUp, works, single},
    KeyBinding{ext(Scan::Left), "Left", arrowKey<Direction::left, cursorLeft>, other, strokeInLineMode, cursorLeft},
    KeyBinding{ext(Scan::Right), "Right", arrowKey<Direction::right, cursorRight>, other, strokeInLineMode,
               cursorRight},
    KeyBinding{ext(Scan::End), "Save and Exit", saveAndExit, works, single},
    KeyBinding{ext(Scan::Down), "Down", arrowKey<Direction::down, cursorDown>, other, strokeInLineMode, cursorDown},
    KeyBinding{ext(Scan::PgDn), "Next Page", pageDown, works, single},
    KeyBinding{ext(Scan::Ins), "Inserts Chr", insertCharacter, works, single},
    KeyBinding{ext(Scan::Del), "Deletes Chr", deleteCharacter, works, single},
    // The graphic keys type their characters: F1-F10 ┌ ┐ └ ┘ │ ─ ├ ┤ ┴ ┬,
    // Shift-F1-Shift-F10 ╔ ╗ ╚ ╝ ▌ ▐ ▀ ▄ █ ┼.
    KeyBinding{ext(Scan::F1), "F1", typeGraphicKey<Scan::F1>, nothing, typing},
    KeyBinding{ext(Scan::F2), "F2", typeGraphicKey<Scan::F2>, nothing, typing},
    KeyBinding{ext(Scan::F3), "F3", typeGraphicKey<Scan::F3>, nothing, typing},
    KeyBinding{ext(Scan::F4), "F4", typeGraphicKey<Scan::F4>, nothing, typing},
    KeyBinding{ext(Scan::F5), "F5", typeGraphicKey<Scan::F5>, nothing, typing},
    KeyBinding{ext(Scan::F6), "F6", typeGraphicKey<Scan::F6>, nothing, typing},
    KeyBinding{ext(Scan::F7), "F7", typeGraphicKey<Scan::F7>, nothing, typing},
    KeyBinding{ext(Scan::F8), "F8", typeGraphicKey<Scan::F8>, nothing, typing},
    KeyBinding{ext(Scan::F9), "F9", typeGraphicKey<Scan::F9>, nothing, typing},
    KeyBinding{ext(Scan::F10), "F10", typeGraphicKey<Scan::F10>, nothing, typing},
    KeyBinding{ext(Scan::ShiftF1), "Shift-F1", typeGraphicKey<Scan::ShiftF1>, beep, typing},
    KeyBinding{ext(Scan::ShiftF2), "Shift-F2", typeGraphicKey<Scan::ShiftF2>, beep, typing},
    KeyBinding{ext(Scan::ShiftF3), "Shift-F3", typeGraphicKey<Scan::ShiftF3>, beep, typing},
    KeyBinding{ext(Scan::ShiftF4), "Shift-F4", typeGraphicKey<Scan::ShiftF4>, beep, typing},
    KeyBinding{ext(Scan::ShiftF5), "Shift-F5", typeGraphicKey<Scan::ShiftF5>, beep, typing},
    KeyBinding{ext(Scan::ShiftF6), "Shift-F6", typeGraphicKey<Scan::ShiftF6>, beep, typing},
    KeyBinding{ext(Scan::ShiftF7), "Shift-F7", typeGraphicKey<Scan::ShiftF7>, beep, typing},
    KeyBinding{ext(Scan::ShiftF8), "Shift-F8", typeGraphicKey<Scan::ShiftF8>, beep, typing},
    KeyBinding{ext(Scan::ShiftF9), "Shift-F9", typeGraphicKey<Scan::ShiftF9>, beep, typing},
    KeyBinding{ext(Scan::ShiftF10), "Shift-F10", typeGraphicKey<Scan::ShiftF10>, beep, typing},
    // Ctrl-F1 to Ctrl-F10.
    KeyBinding{ext(Scan::CtrlF1), "CUT", copyLineToBuffer, works, single},
    KeyBinding{ext(Scan::CtrlF2), "PASTE", pasteLineBuffer, nothing, single},
    KeyBinding{ext(Scan::CtrlF3), "B MODE", toggleBlockMode, works, single},
    KeyBinding{ext(Scan::CtrlF4), "B MARK", markBlockCorner, works, single},
    KeyBinding{ext(Scan::CtrlF5), "B ERASE", eraseBlock, works, single},
    KeyBinding{ext(Scan::CtrlF6), "B COPY", copyBlock, works, single},
    KeyBinding{ext(Scan::CtrlF7), "B MOVE", moveBlock, works, single},
    KeyBinding{ext(Scan::CtrlF8), "CHART V", showChartParameters, works, single},
    KeyBinding{ext(Scan::CtrlF9), "CHART", chart, nothing, single},
    KeyBinding{ext(Scan::CtrlF10), "G MODE", toggleGraphicMode, works, single},
    // Alt-F1 to Alt-F10.
    KeyBinding{ext(Scan::AltF1), "CLS TOP", clearViewDownToCursor, nothing, single},
    KeyBinding{ext(Scan::AltF2), "CLS BOT", clearViewFromCursorDown, nothing, single},
    KeyBinding{ext(Scan::AltF3), "ERA LIN", eraseLine, nothing, single},
    KeyBinding{ext(Scan::AltF4), "RPT CHR", repeatLastCharacter, nothing, typing},
    KeyBinding{ext(Scan::AltF5), "RPT ROW", repeatAlongRow, nothing, single},
    KeyBinding{ext(Scan::AltF6), "RPT COL", repeatDownColumn, nothing, single},
    KeyBinding{ext(Scan::AltF7), "CPY ROW", copyLineAbove, nothing, single},
    KeyBinding{ext(Scan::AltF8), "CPY COL", copyColumnFromLeft, nothing, single},
    KeyBinding{ext(Scan::AltF9), "INS LIN", insertBlankLine, nothing, single},
    KeyBinding{ext(Scan::AltF10), "DEL LIN", deleteLine, nothing, single},
    // Alt-1 to Alt-0: the flow-chart symbols.
    KeyBinding{ext(Scan::Alt1), "START", drawSymbolKey<0>, nothing, single},
    KeyBinding{ext(Scan::Alt2), "I/O", drawSymbolKey<1>, nothing, single},
    KeyBinding{ext(Scan::Alt3), "RHOMBUS", drawSymbolKey<2>, nothing, single},
    KeyBinding{ext(Scan::Alt4), "BOX", drawSymbolKey<3>, nothing, single},
    KeyBinding{ext(Scan::Alt5), "TRAPEZE", drawSymbolKey<4>, nothing, single},
    KeyBinding{ext(Scan::Alt6), "CONSOLE", drawSymbolKey<5>, nothing, single},
    KeyBinding{ext(Scan::Alt7), "PERFORM", drawSymbolKey<6>, nothing, single},
    KeyBinding{ext(Scan::Alt8), "SML BOX", drawSymbolKey<7>, nothing, single},
    KeyBinding{ext(Scan::Alt9), "DISC", drawSymbolKey<8>, nothing, single},
    KeyBinding{ext(Scan::Alt0), "REPORT", drawSymbolKey<9>, nothing, single},
    // Other extended codes.
    KeyBinding{ext(Scan::CtrlPrtSc), "Prints the Text", printPage, nothing, single},
    KeyBinding{ext(Scan::CtrlEnd), "Save and Continue", saveAndContinue, nothing, single},
    KeyBinding{ext(Scan::CtrlHome), "Help", helpKey, nothing, single},
    // The PC's copy key; the block, when one is marked, is what it copies.
    KeyBinding{ext(Scan::CtrlIns), "Copy to Clipboard", copyToClipboard, works, single},
    KeyBinding{ext(Scan::PageClear), "Page Clear", pageClear, nothing, single},
};

// The row every typed character of the page (codes 30-255) shares: with no
// operation of its own it goes through the typing step; in block mode it beeps.
constexpr KeyBinding typedCharacters{KeyCode{}, "typed character", nullptr, beep, typing};

// A typed character of the page (codes 30-255) rather than a control key.
bool isTypedCharacter(KeyCode key) { return !key.isExtended() && key.character >= Code::CursorUp; }

// A typed page character is answered before the search, so the table needs no row for it. Every
// other key is looked for row by row, the first match winning, and nullptr means the key has no
// operation.
const KeyBinding* findBinding(KeyCode key) {
    if (isTypedCharacter(key)) return &typedCharacters;
    for (const KeyBinding& binding : bindings)
        if (binding.key == key) return &binding;
    return nullptr;
}

}  // namespace

// Only the table's own rows: the shared typed-character row is left out. The span views a constant
// array, so it stays valid for the whole run.
std::span<const KeyBinding> keyTable() { return bindings; }

void dispatchKey(Editor& ed, KeyCode key) {
    const KeyBinding* binding = findBinding(key);
    // Any key but an arrow ends the line stroke being drawn.
    if (!binding || binding->undoStep != strokeInLineMode) endStroke(ed);
    if (!binding) return;
    Operation run = binding->run;
    // Block mode is checked only after the stroke has ended, so a key refused or passed over there
    // still ends it.
    if (ed.state.blockMode) {
        switch (binding->inBlockMode) {
        case works: break;
        case nothing: return;
        case beep: ed.screen().beep(); return;
        // Ctrl-T and the four arrow rows are the ones marked other, and each of them gives a
        // blockModeRun.
        case other: run = binding->blockModeRun; break;
        }
    }
    // Only the shared typed-character row has no operation, and it gets here only outside block
    // mode, where the key's own character is typed: 'A' reaches typingStep(ed, 'A').
    if (run)
        run(ed);
    else
        typingStep(ed, key.character);
}

// Ends the stroke first, as dispatchKey does for every key but an arrow, whether or not block mode
// then refuses the paste.
void dispatchPaste(Editor& ed, const PasteEvent& paste) {
    endStroke(ed);
    if (ed.state.blockMode)
        ed.screen().beep();
    else
        pasteText(ed, paste);
}

// handleInput calls this before the key runs, so the cursor row and line mode are the ones the key
// starts from. A key with no row counts as a step of its own, and so do undo and redo, though
// movesThroughHistory keeps those two from being recorded.
StepKind stepKindOf(const Editor& ed, KeyCode key) {
    const KeyBinding* binding = findBinding(key);
    switch (binding ? binding->undoStep : single) {
    case typing: return StepKind::typing;
    // Enter with the cursor on row 23 joins the typing run; on row viewRows it is a step of its
    // own.
    case typingAboveBottomRow: return cursorRow(ed) < viewRows ? StepKind::typing : StepKind::single;
    // An arrow joins the stroke only while lines are drawn; as a plain move it is a step of its
    // own.
    case strokeInLineMode: return drawingLines(ed) ? StepKind::stroke : StepKind::single;
    case single:
    case throughHistory: break;
    }
    return StepKind::single;
}

// In this table only Ctrl-Y and Ctrl-Z carry throughHistory; a page character, going through the
// shared typing row, never does.
bool movesThroughHistory(KeyCode key) {
    const KeyBinding* binding = findBinding(key);
    return binding && binding->undoStep == UndoStep::throughHistory;
}

// The remembered character goes through dispatchKey and findBinding again, so it acts as that key
// would, and when lastTyped is empty nothing is dispatched. The Alt-F4 row is passed over in block
// mode, so the repeat never meets the block-mode branch.
void repeatLastCharacter(Editor& ed) {
    if (ed.state.lastTyped) dispatchKey(ed, KeyCode::typed(*ed.state.lastTyped));
}

void pageClear(Editor& ed) {
    ed.document.clearDocument();
    enterEditor(ed);
}
