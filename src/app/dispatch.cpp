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

template <int index>
void drawSymbolKey(Editor& ed) {
    drawSymbol(ed, index);
}

// An arrow key: in line mode it draws a line step; at the view's edge, and
// with line mode off, it moves the cursor as always.
template <Direction direction, Operation move>
void arrowKey(Editor& ed) {
    if (!(drawingLines(ed) && drawLineStep(ed, direction))) move(ed);
}

constexpr KeyCode typed(std::uint8_t code) { return KeyCode::typed(code); }
constexpr KeyCode ext(std::uint8_t scan) { return KeyCode::extended(scan); }

constexpr KeyCode redoKey = typed(25);  // Ctrl-Y
constexpr KeyCode undoKey = typed(26);  // Ctrl-Z
constexpr KeyCode rptChrKey = ext(107);  // Alt-F4

constexpr std::array bindings{
    // One-character control codes.
    KeyBinding{typed(1), "ALT-END", altEnd, works},
    KeyBinding{typed(2), "ALT-DOWN", altDown, works},
    KeyBinding{typed(3), "ALT-PG DN", altPageDown, works},
    KeyBinding{typed(4), "ALT-LEFT", altLeft, works},
    KeyBinding{typed(6), "ALT-RIGHT", altRight, works},
    KeyBinding{typed(7), "ALT-HOME", altHome, works},
    KeyBinding{typed(8), "ALT-UP", altUp, works},
    KeyBinding{typed(9), "ALT-PG UP", tabRight, works},
    KeyBinding{typed(12), "Load a Picture", loadPicture, works},
    KeyBinding{typed(13), "Enter", enterKey, works},
    KeyBinding{typed(14), "Search Next", searchForward, works},
    KeyBinding{typed(18), "Redraw", repaintScreen, works},
    KeyBinding{typed(19), "Search", searchNew, works},
    KeyBinding{redoKey, "Redo", redo, works},
    KeyBinding{undoKey, "Undo", undo, works},
    KeyBinding{typed(20), "L MODE", lMode, works},
    KeyBinding{typed(27), "Quit without Save", quitWithoutSaving, works},
    // The cursor pad.
    KeyBinding{ext(Scan::Home), "Home of Current Screen", cursorHome, works},
    KeyBinding{ext(Scan::Up), "Up", arrowKey<Direction::up, cursorUp>, works},
    KeyBinding{ext(Scan::PgUp), "Previous Page", pageUp, works},
    KeyBinding{ext(Scan::Left), "Left", arrowKey<Direction::left, cursorLeft>, works},
    KeyBinding{ext(Scan::Right), "Right", arrowKey<Direction::right, cursorRight>, works},
    KeyBinding{ext(Scan::End), "Save and Exit", saveAndExit, works},
    KeyBinding{ext(Scan::Down), "Down", arrowKey<Direction::down, cursorDown>, works},
    KeyBinding{ext(Scan::PgDn), "Next Page", pageDown, works},
    KeyBinding{ext(Scan::Ins), "Inserts Chr", insertCharacter, works},
    KeyBinding{ext(Scan::Del), "Deletes Chr", deleteCharacter, works},
    // Ctrl-F1 to Ctrl-F10.
    KeyBinding{ext(94), "CUT", cut, works},
    KeyBinding{ext(95), "PASTE", paste, nothing},
    KeyBinding{ext(96), "B MODE", bMode, works},
    KeyBinding{ext(97), "B MARK", bMark, works},
    KeyBinding{ext(98), "B ERASE", bErase, works},
    KeyBinding{ext(99), "B COPY", bCopy, works},
    KeyBinding{ext(100), "B MOVE", bMove, works},
    KeyBinding{ext(101), "CHART V", chartV, works},
    KeyBinding{ext(102), "CHART", chart, nothing},
    KeyBinding{ext(103), "G MODE", gMode, works},
    // Alt-F1 to Alt-F10.
    KeyBinding{ext(104), "CLS TOP", clsTop, nothing},
    KeyBinding{ext(105), "CLS BOT", clsBot, nothing},
    KeyBinding{ext(106), "ERA LIN", eraLin, nothing},
    KeyBinding{rptChrKey, "RPT CHR", rptChr, nothing},
    KeyBinding{ext(108), "RPT ROW", rptRow, nothing},
    KeyBinding{ext(109), "RPT COL", rptCol, nothing},
    KeyBinding{ext(110), "CPY ROW", cpyRow, nothing},
    KeyBinding{ext(111), "CPY COL", cpyCol, nothing},
    KeyBinding{ext(112), "INS LIN", insLin, nothing},
    KeyBinding{ext(113), "DEL LIN", delLin, nothing},
    // Alt-1 to Alt-0: the flow-chart symbols.
    KeyBinding{ext(120), flowSymbolNames[0].name, drawSymbolKey<0>, nothing},
    KeyBinding{ext(121), flowSymbolNames[1].name, drawSymbolKey<1>, nothing},
    KeyBinding{ext(122), flowSymbolNames[2].name, drawSymbolKey<2>, nothing},
    KeyBinding{ext(123), flowSymbolNames[3].name, drawSymbolKey<3>, nothing},
    KeyBinding{ext(124), flowSymbolNames[4].name, drawSymbolKey<4>, nothing},
    KeyBinding{ext(125), flowSymbolNames[5].name, drawSymbolKey<5>, nothing},
    KeyBinding{ext(126), flowSymbolNames[6].name, drawSymbolKey<6>, nothing},
    KeyBinding{ext(127), flowSymbolNames[7].name, drawSymbolKey<7>, nothing},
    KeyBinding{ext(128), flowSymbolNames[8].name, drawSymbolKey<8>, nothing},
    KeyBinding{ext(129), flowSymbolNames[9].name, drawSymbolKey<9>, nothing},
    // Other extended codes.
    KeyBinding{ext(Scan::CtrlPrtSc), "Prints the Text", printPage, nothing},
    KeyBinding{ext(Scan::CtrlEnd), "Save and Continue", saveAndContinue, nothing},
    KeyBinding{ext(Scan::CtrlHome), "Help", helpKey, nothing},
    // The PC's copy key; the block, when one is marked, is what it copies.
    KeyBinding{ext(Scan::CtrlIns), "Copy to Clipboard", copyToClipboard, works},
    KeyBinding{ext(Scan::PageClear), "Page Clear", pageClear, nothing},
};

// A typed character of the page (codes 30-255) rather than a control key.
bool isTypedCharacter(KeyCode key) { return !key.isExtended() && key.character >= Code::CursorUp; }

bool isArrow(KeyCode key) {
    return key == ext(Scan::Up) || key == ext(Scan::Down) || key == ext(Scan::Left) || key == ext(Scan::Right);
}

const KeyBinding* findBinding(KeyCode key) {
    for (const KeyBinding& binding : bindings)
        if (binding.key == key) return &binding;
    return nullptr;
}

}  // namespace

std::span<const KeyBinding> keyTable() { return bindings; }

void dispatchKey(Editor& ed, KeyCode key) {
    if (!isArrow(key)) endStroke(ed);
    const bool blockMode = ed.state.blockMode;
    if (isTypedCharacter(key)) {
        if (blockMode)
            ed.screen().beep();
        else
            typingStep(ed, key.character);
        return;
    }
    if (key.isExtended()) {
        if (auto character = graphicKeyFor(key.scan)) {
            // F1-F10 do nothing in block mode, Shift-F1-Shift-F10 beep.
            if (!blockMode)
                typingStep(ed, *character);
            else if (key.scan >= Scan::ShiftF1)
                ed.screen().beep();
            return;
        }
    }
    const KeyBinding* binding = findBinding(key);
    if (!binding) return;
    if (blockMode && binding->inBlockMode == nothing) return;
    binding->run(ed);
}

void dispatchPaste(Editor& ed, const PasteEvent& paste) {
    endStroke(ed);
    if (ed.state.blockMode)
        ed.screen().beep();
    else
        pasteText(ed, paste);
}

StepKind stepKindOf(const Editor& ed, KeyCode key) {
    const bool typedCharacter = isTypedCharacter(key);
    const bool graphicKey = key.isExtended() && graphicKeyFor(key.scan).has_value();
    const bool repeat = key == rptChrKey;
    const bool enterInView = key == KeyCode::typed(Code::Enter) && cursorRow(ed) < viewRows;
    if (typedCharacter || graphicKey || repeat || enterInView) return StepKind::typing;
    return isArrow(key) && drawingLines(ed) ? StepKind::stroke : StepKind::single;
}

bool movesThroughHistory(KeyCode key) { return key == undoKey || key == redoKey; }

void rptChr(Editor& ed) {
    if (ed.state.lastTyped) dispatchKey(ed, KeyCode::typed(*ed.state.lastTyped));
}

void pageClear(Editor& ed) {
    ed.document.clearDocument();
    enterEditor(ed);
}
