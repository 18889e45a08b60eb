/*
 * Builds readings through named constructors and runs them with readLine. readLine writes the
 * prompt, then applies the reading's Takes, Ends, BackspaceRule and width to each key until Enter,
 * a full field or, with anyKey, the first key. The ending key is returned with the text, so a
 * caller can tell Enter from the key that filled a field.
 */
#include "core/line_reader.h"

#include "core/editor.h"

LineReading LineReading::line(std::string_view prompt) {
    return LineReading{.prompt = prompt, .newLineAfter = true};
}

LineReading LineReading::ask(std::string_view prompt) {
    return LineReading{.prompt = prompt, .question = true, .newLineAfter = true};
}

LineReading LineReading::digits(int width) {
    return LineReading{.prompt = {}, .width = width, .takes = Takes::digits, .ends = Ends::enterOrFull,
                       .backspace = BackspaceRule::ignored};
}

LineReading LineReading::text(int width) {
    return LineReading{.prompt = {}, .width = width, .takes = Takes::charactersAndRowMoves, .ends = Ends::enterOrFull,
                       .backspace = BackspaceRule::stepsBack};
}

LineReading LineReading::key(std::string_view prompt) {
    return LineReading{.prompt = prompt, .row = 25, .brightPrompt = true, .ends = Ends::anyKey};
}

namespace {

bool taken(Takes takes, std::uint8_t code) {
    switch (takes) {
    case Takes::digits: return code >= '0' && code <= '9';
    case Takes::characters: return code >= Code::Blank;
    // Accepts every code from Code::CursorUp up, which the header gives as 30, so the two row
    // moves pass along with Blank and above.
    case Takes::charactersAndRowMoves: return code >= Code::CursorUp;
    }
    return false;
}

void writePrompt(ScreenBuffer& screen, const LineReading& reading) {
    if (reading.row != 0) screen.locate(reading.row, 1);
    if (reading.brightPrompt) screen.setColor(15, 0);
    screen.printGlyphs(reading.prompt);
    if (reading.question) screen.printGlyphs("? ");
    if (reading.brightPrompt) screen.setColor(7, 0);
}

}  // namespace

ReadLine readLine(Editor& ed, const LineReading& reading) {
    ScreenBuffer& screen = ed.screen();
    writePrompt(screen, reading);
    const int row = screen.cursorRow();
    const int start = screen.cursorColumn();
    // A width of 0 becomes the cells left on the row: typing that starts in column 75 of an
    // 80-column row takes 5.
    const int width = reading.width != 0 ? reading.width : ScreenBuffer::columns - start;
    ReadLine read;
    for (;;) {
        read.endKey = ed.waitKey();
        // anyKey ends on the first key, extended ones included, before any echo, so the text stays
        // empty.
        if (reading.ends == Ends::anyKey) break;
        if (read.endKey.isExtended()) continue;
        const std::uint8_t code = read.endKey.character;
        if (code == Code::Enter) break;
        std::string& text = read.text;
        // With ignored, Backspace is not handled here and goes on to the taken test like any other
        // code.
        if (code == Code::Backspace && reading.backspace != BackspaceRule::ignored) {
            if (text.empty()) continue;
            text.pop_back();
            if (reading.backspace == BackspaceRule::stepsBack) {
                // stepsBack echoes a CursorLeft code, so the cursor moves back and the old glyph
                // stays on screen.
                screen.printText(std::string(1, static_cast<char>(Code::CursorLeft)));
            } else {
                screen.locate(row, start + static_cast<int>(text.size()));
                screen.printGlyphs(" ");
                screen.locate(row, start + static_cast<int>(text.size()));
            }
            continue;
        }
        if (!taken(reading.takes, code) || static_cast<int>(text.size()) >= width) continue;
        // printText, so that the echo of codes 30 and 31 moves the cursor.
        screen.printText(std::string(1, static_cast<char>(code)));
        text += static_cast<char>(code);
        // enterOrFull stops as soon as the text reaches width: digits(2) returns after the second
        // digit, with that digit's key as endKey.
        if (reading.ends == Ends::enterOrFull && static_cast<int>(text.size()) == width) break;
    }
    if (reading.newLineAfter) screen.printText("", true);
    return read;
}

// Each character counts as its offset from '0': "12" gives 0*10+1, then 1*10+2 = 12.
int digitsValue(std::string_view digits) {
    int value = 0;
    for (char digit : digits) value = value * 10 + (digit - '0');
    return value;
}
