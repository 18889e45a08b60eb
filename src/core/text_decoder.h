#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/picture_text.h"

// Where a TextDecoder puts the codes it reads, line by line.
class CodeSink {
public:
    virtual ~CodeSink() = default;
    // `code` in `line` at `column` (both from 1). False when no more is wanted.
    virtual bool put(int line, int column, std::uint8_t code) = 0;
    // Line `line` ended. False when no more is wanted.
    virtual bool endLine(int line) = 0;
};

// Reads the bytes of a text, piece by piece, as code-page-437 codes: the
// encoding (a byte-order mark picks UTF-16), line ends, tabs, combining marks
// composed with their letter, look-alikes, wide characters as two columns,
// and the replacement or a PictureTextError for what has no code. Holds no
// more than one character of the text between pieces.
class TextDecoder {
public:
    TextDecoder(const TextImport& how, TextImportReport* report, CodeSink& sink);

    // Reads the next piece. False once the sink wants no more; the rest of
    // the text is then never read.
    bool add(std::string_view bytes);
    // The end of the text: what was held back is read.
    void finish();

private:
    enum class Form { start, utf8, utf16le, utf16be, cp437 };
    // One unit of the bytes: a character, bytes to skip (a byte-order mark),
    // a bad byte (or UTF-16 unit), or the need for more bytes.
    struct Unit {
        enum class Kind { character, skip, bad, more } kind;
        char32_t value = 0;
        std::size_t length = 0;
    };

    bool read(std::string_view bytes, bool last);
    Unit decodeAt(std::string_view bytes, std::size_t at, bool last);
    Unit decodeUtf8At(std::string_view bytes, std::size_t at, bool last) const;
    Unit decodeUtf16At(std::string_view bytes, std::size_t at, bool last) const;
    bool take(const Unit& unit);
    bool takeCharacter(char32_t c);
    bool flushHeld(std::optional<char32_t> next);
    bool putUnmapped(const std::string& what, int width);
    bool put(std::uint8_t code, int times = 1);
    std::string where() const;

    TextImport how_;
    TextImportReport* report_;
    CodeSink& sink_;
    std::uint8_t replacementCode_ = '?';
    Form form_;
    std::string pending_;  // the bytes of a character cut off at the end of a piece
    bool done_ = false;
    int line_ = 1;
    int column_ = 0;  // codes put on the line so far
    bool afterCarriageReturn_ = false;
    // The last character, held until the next shows whether marks follow it
    // (or an escape sequence starts with it), and a mark that did not compose.
    std::optional<char32_t> held_;
    std::optional<char32_t> heldMark_;
};
