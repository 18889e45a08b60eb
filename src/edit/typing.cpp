#include "edit/typing.h"

#include <string>

#include "core/editor.h"
#include "core/view.h"
#include "graphics/graphic_keys.h"  // typed keys go through G MODE and the graphic key characters

std::uint8_t storeCharacter(Editor& ed, std::uint8_t k) {
    k = applyGraphicMode(ed, k);
    if (k != Code::Enter) ed.document.set(ed.cursorLine(), ed.screen().cursorColumn(), k);
    return k;
}

void typingStep(Editor& ed, std::uint8_t k) {
    ScreenBuffer& screen = ed.screen();
    const bool lastCell = screen.cursorRow() == viewRows && screen.cursorColumn() == 80;
    const std::uint8_t shown = storeCharacter(ed, k);
    if (shown == Code::CursorUp || shown == Code::CursorDown) {
        // The page now holds the code: its cell shows the glyph, as the view
        // shows it, before the code moves the cursor as it does on the console.
        const int row = screen.cursorRow();
        const int column = screen.cursorColumn();
        screen.printGlyphs(std::string(1, static_cast<char>(shown)));
        screen.locate(row, column);
    }
    // printText moves the cursor: one column on, or up and down for 30 and 31.
    if (shown != Code::Enter) screen.printText(std::string(1, static_cast<char>(shown)));
    if (lastCell) {
        scrollViewDown(ed);
    } else if (shown == Code::Enter) {
        screen.locate(screen.cursorRow() + 1, 1);
    }
    ed.state.lastTyped = shown;
}

void insertCharacter(Editor& ed) {
    const int column = ed.screen().cursorColumn();
    const int line = ed.cursorLine();
    std::string text = ed.document.text(line);
    text.insert(static_cast<std::size_t>(column - 1), 1, ' ');
    ed.document.write(line, 1, text.substr(0, Document::lineLength));
    redrawCursorRow(ed);
}

void deleteCharacter(Editor& ed) {
    const int column = ed.screen().cursorColumn();
    const int line = ed.cursorLine();
    std::string text = ed.document.text(line);
    text.erase(static_cast<std::size_t>(column - 1), 1);
    text += ' ';
    ed.document.write(line, 1, text);
    redrawCursorRow(ed);
}
