#pragma once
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
// (and column) at fault.
struct PictureTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How text is read into a page.
struct TextImport {
    std::optional<char32_t> replacement;  // put in place of characters code page 437 lacks
    bool crop = false;                    // cut what passes column 80 or line 88
};

// The page a UTF-8 text shows: tabs to the next multiple of 8 columns, CR LF
// or LF line ends, lines padded with blanks. Throws PictureTextError naming the
// line (and column) of text that does not fit or has no glyph.
Document textToPicture(std::string_view text, const TextImport& how);

// What reading a text met on the way.
struct TextImportReport {
    int lookalikes = 0;
    std::vector<char32_t> firstLookalikes;
    int unmapped = 0;
};

// The codes of each line of a UTF-8 text: CR LF, CR and LF end lines, tabs go
// to the next multiple of 8 columns; a character without a code becomes
// how.replacement and is counted in report->unmapped.
std::vector<std::vector<std::uint8_t>> textToCodeLines(std::string_view text, const TextImport& how,
                                                       TextImportReport* report = nullptr);
