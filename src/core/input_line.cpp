/*
 * Reads one line of keys after a prompt: ignores extended keys, echoes each character, erases the
 * last one on Backspace and ends at Enter.
 */
#include "core/input_line.h"

#include "core/editor.h"

std::string inputLine(Editor& ed, std::string_view prompt, InputKind kind) {
    ScreenBuffer& screen = ed.screen();
    screen.printGlyphs(prompt);
    if (kind == InputKind::question) screen.printGlyphs("? ");
    const int row = screen.cursorRow();
    const int start = screen.cursorColumn();
    std::string line;
    for (;;) {
        const KeyCode key = ed.waitKey();
        if (key.isExtended()) continue;
        const std::uint8_t code = key.character;
        if (code == Code::Enter) break;
        if (code == Code::Backspace) {
            if (line.empty()) continue;
            line.pop_back();
            screen.locate(row, start + static_cast<int>(line.size()));
            screen.printGlyphs(" ");
            screen.locate(row, start + static_cast<int>(line.size()));
            continue;
        }
        // The line stays on its row: typing stops one cell before its end.
        if (code < Code::Blank || start + static_cast<int>(line.size()) >= ScreenBuffer::columns) continue;
        line += static_cast<char>(code);
        screen.printGlyphs(std::string(1, static_cast<char>(code)));
    }
    screen.printText("", true);
    return line;
}
