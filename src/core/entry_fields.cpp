#include "core/entry_fields.h"

#include "core/editor.h"

namespace {

// Echoes one accepted character at the cursor, control codes 30 and 31
// moving the cursor as the console does.
void echo(Editor& ed, std::uint8_t code) { ed.screen().printText(std::string(1, static_cast<char>(code))); }

}  // namespace

int readDigits(Editor& ed, int width) {
    int value = 0;
    int taken = 0;
    while (taken < width) {
        const KeyCode key = ed.waitKey();
        if (key.isExtended()) continue;
        if (key.character == Code::Enter) break;
        if (key.character < '0' || key.character > '9') continue;
        echo(ed, key.character);
        value = value * 10 + (key.character - '0');
        ++taken;
    }
    return value;
}

std::string readText(Editor& ed, int width) {
    std::string text;
    while (static_cast<int>(text.size()) < width) {
        const KeyCode key = ed.waitKey();
        if (key.isExtended()) continue;
        const std::uint8_t code = key.character;
        if (code == Code::Enter) break;
        if (code == Code::Backspace) {
            // The cursor steps back; the old character stays on the screen
            // until something is typed over it.
            if (!text.empty()) {
                text.pop_back();
                ed.screen().printText(std::string(1, static_cast<char>(Code::CursorLeft)));
            }
            continue;
        }
        if (code < Code::CursorUp) continue;
        echo(ed, code);
        text += static_cast<char>(code);
    }
    return text;
}
