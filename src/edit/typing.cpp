#include "edit/typing.h"

#include <string>

#include "core/editor.h"
#include "core/view.h"
#include "graphics/graphic_keys.h"  // typed keys go through G MODE and the graphic key characters

std::uint8_t storeCharacter(Editor& ed, std::uint8_t k) {
    k = applyGraphicMode(ed, k);
    if (k != Code::Enter) ed.document.set(ed.state.cursor.line, ed.state.cursor.column, k);
    return k;
}

void typingStep(Editor& ed, std::uint8_t k) {
    const PagePlace at = ed.state.cursor;
    const bool lastCell = cursorRow(ed) == viewRows && at.column == Document::lineLength;
    const std::uint8_t shown = storeCharacter(ed, k);
    // The cursor moves as the console moves it after the character: one
    // cell on, or up and down for 30 and 31, which the page holds as codes.
    if (shown != Code::Enter) moveCursorByCode(ed, shown);
    auto& echo = ed.covers.lastCellEcho;
    // Typing leaves a character typed into row 24, column 80 on show.
    if (echo && echo->topLine == ed.state.topLine) echo->line = ed.document.line(ed.state.topLine + viewRows - 1);
    if (lastCell) {
        if (shown != Code::Enter) showPutInLastCell(ed, at);
        scrollViewDown(ed);
    } else if (shown == Code::Enter) {
        placeCursor(ed, cursorRow(ed) + 1, 1);
    }
    ed.state.lastTyped = shown;
}

void insertCharacter(Editor& ed) {
    const PagePlace cursor = ed.state.cursor;
    std::string text = ed.document.text(cursor.line);
    text.insert(static_cast<std::size_t>(cursor.column - 1), 1, ' ');
    ed.document.write(cursor.line, 1, text.substr(0, Document::lineLength));
}

void deleteCharacter(Editor& ed) {
    const PagePlace cursor = ed.state.cursor;
    std::string text = ed.document.text(cursor.line);
    text.erase(static_cast<std::size_t>(cursor.column - 1), 1);
    text += ' ';
    ed.document.write(cursor.line, 1, text);
}
