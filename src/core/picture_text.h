#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/document.h"

// The page as UTF-8 text, each code as the glyph the editor shows (code 0 a
// blank). Trimmed: trailing blanks and trailing blank lines go; full: all 88
// lines of 80 columns.
std::string pictureToText(const Document& page, bool full);

// A text that cannot be a picture. The text is one line that names the line
// (and column) at fault; it never holds a control character.
struct PictureTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How the bytes of a text are read: UTF-8 (UTF-16 when it starts with its
// byte-order mark), or the old code-page-437 texts, one code a byte.
enum class TextEncoding { utf8, cp437 };

// How text is read into a page.
struct TextImport {
    std::optional<char32_t> replacement;  // put in place of characters code page 437 lacks
    bool crop = false;                    // cut what passes column 80 or line 88
    bool lookalikes = true;               // read look-alikes (╭ as ┌, ━ as ═, “ as ") instead of refusing them
    TextEncoding encoding = TextEncoding::utf8;
};

// What reading a text took in place of what it says.
struct TextImportReport {
    int lookalikes = 0;                     // characters read as their look-alikes
    std::vector<char32_t> firstLookalikes;  // the first few of them, each once, in text order
    int unmapped = 0;                       // characters and bad bytes that became the replacement
};

// The lines of a text as code-page-437 codes: CR LF, CR and LF end lines, tabs go to the next multiple of 8,
// a byte-order mark is dropped; no page limits applied. A character without a code becomes how.replacement,
// or throws PictureTextError naming line and column when there is none.
std::vector<std::vector<std::uint8_t>> textToCodeLines(std::string_view text, const TextImport& how,
                                                       TextImportReport* report = nullptr);

// The page a text shows, read as textToCodeLines reads it, lines padded with
// blanks. Throws PictureTextError naming the line (and column) of text that
// does not fit or has no code; blanks past column 80 and blank lines past
// line 88 are no fault.
Document textToPicture(std::string_view text, const TextImport& how, TextImportReport* report = nullptr);

// Reads a text into a page piece by piece, as textToPicture does, so that a
// long text is never held whole and reading stops at the first fault.
class TextPictureReader {
public:
    explicit TextPictureReader(const TextImport& how, TextImportReport* report = nullptr);
    ~TextPictureReader();
    TextPictureReader(const TextPictureReader&) = delete;
    TextPictureReader& operator=(const TextPictureReader&) = delete;

    // Takes the next bytes of the text. False once the page needs no more
    // (cropped below line 88). Throws PictureTextError.
    bool add(std::string_view bytes);
    // The page, after the last bytes. Throws PictureTextError for a text cut
    // off inside a character.
    Document finish();

private:
    struct Reading;
    std::unique_ptr<Reading> reading_;
};
