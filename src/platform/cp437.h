#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Code page 437 as the terminal shows it: every one of the 256 codes has a
// picture (the control codes and 127 their graphic forms, 0 a blank).
namespace cp437 {

// The Unicode character that shows code `code`.
char32_t toUnicode(std::uint8_t code);
// The UTF-8 bytes that show code `code` (1 to 3 bytes).
std::string_view glyph(std::uint8_t code);
// The code whose picture is `character`, when code page 437 has it. A blank
// gives 32, never 0.
std::optional<std::uint8_t> fromUnicode(char32_t character);

// One UTF-8 character and the number of bytes it takes.
struct Utf8Character {
    char32_t character;
    std::size_t length;
};
// The character that starts at `text[at]`; nothing where the bytes there are
// not UTF-8 (cut short, a stray continuation byte, an overlong form, a
// surrogate, past U+10FFFF).
std::optional<Utf8Character> decodeUtf8(std::string_view text, std::size_t at);

// The codes that show a UTF-8 text, character by character. Throws
// std::invalid_argument for text that is not UTF-8 or holds a character
// code page 437 lacks.
std::string fromUtf8(std::string_view text);

// The UTF-8 form of a text of codes, each code as its picture.
std::string toUtf8(std::string_view codes);
// The codes of a UTF-8 text, with "?" for each character code page 437
// lacks and for each byte that is not UTF-8. Never throws.
std::string fromUtf8OrQuestionMarks(std::string_view text);

// Appends the UTF-8 form of `character` to `out`.
void appendUtf8(std::string& out, char32_t character);

}  // namespace cp437
