#pragma once
#include <string>
#include <string_view>

#include "platform/key_code.h"

struct Editor;

// Which typed characters a reading takes; every other key but Enter and
// Backspace is passed over without a sound, the extended keys always.
enum class Takes {
    digits,      // 0 to 9
    characters,  // codes 32-255
    // Codes 30-255: the echo of 30 and 31 moves the cursor up or down
    // instead of showing a glyph.
    charactersAndRowMoves,
};

// What ends a reading.
enum class Ends { enter, enterOrFull, anyKey };

// What Backspace does to a reading that has taken something.
enum class BackspaceRule {
    ignored,
    erases,     // the last character is blanked on screen and dropped
    stepsBack,  // the cursor steps back over it; it stays on screen until typed over
};

// One reading of keys at the cursor: a prompt, then echoed typing. Every
// name prompt, question, entry field and row-25 key prompt is one of these.
struct LineReading {
    // Written on `row`, column 1, or at the cursor when `row` is 0.
    std::string_view prompt;
    int row = 0;
    // The prompt in bright white on black, and what follows in 7 on 0.
    bool brightPrompt = false;
    // A question: "? " follows the prompt.
    bool question = false;
    // Characters taken at most; 0 for as many as fit before the row's last
    // cell, so the line stays on its row.
    int width = 0;
    Takes takes = Takes::characters;
    Ends ends = Ends::enter;
    BackspaceRule backspace = BackspaceRule::erases;
    // After the reading the cursor goes to the start of the next row.
    bool newLineAfter = false;

    // A line typed after `prompt` and ended by Enter (the name prompts, the
    // chart form's values).
    static LineReading line(std::string_view prompt);
    // A question: the prompt, "?" and a blank, then a line.
    static LineReading ask(std::string_view prompt);
    // An entry field of up to `width` digits, ended by Enter or the last digit.
    static LineReading digits(int width);
    // An entry field of up to `width` characters of codes 30-255, ended by
    // Enter or the last character.
    static LineReading text(int width);
    // A prompt on row 25 in bright white, then one key of any kind.
    static LineReading key(std::string_view prompt);
};

// What a reading took, and the key that ended it.
struct ReadLine {
    std::string text;
    KeyCode endKey;
};

ReadLine readLine(Editor& ed, const LineReading& reading);

// The number the digits of a digit field spell; 0 for none.
int digitsValue(std::string_view digits);
