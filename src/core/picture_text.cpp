#include "core/picture_text.h"

#include <cstdio>
#include <vector>

#include "platform/cp437.h"

namespace {

bool isBlank(std::uint8_t code) { return code == ' ' || code == 0; }

std::string where(int line, int column) {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// The codes of one text line (without its line end), tabs expanded.
std::vector<std::uint8_t> lineCodes(std::string_view text, int lineNumber, const TextImport& how) {
    std::vector<std::uint8_t> codes;
    for (std::size_t i = 0; i < text.size();) {
        const int column = static_cast<int>(codes.size()) + 1;
        if (text[i] == '\t') {
            codes.resize((codes.size() / 8 + 1) * 8, ' ');
            ++i;
            continue;
        }
        const std::optional<cp437::Utf8Character> d = cp437::decodeUtf8(text, i);
        std::optional<std::uint8_t> code;
        std::string fault;
        if (!d) {
            fault = where(lineNumber, column) + ": not UTF-8 (byte 0x" + hex(static_cast<unsigned char>(text[i]), 2) + ")";
        } else {
            code = cp437::fromUnicode(d->character);
            // Code 0 shows as a blank; a character is never read as it.
            if (!code) {
                std::string shown;
                if (d->character >= 0x20 && d->character != 0x7F) cp437::appendUtf8(shown, d->character);
                fault = where(lineNumber, column) + ": " + (shown.empty() ? "" : "\"" + shown + "\" ") + "(U+" +
                        hex(static_cast<unsigned>(d->character), 4) + ") has no code-page-437 glyph";
            }
        }
        if (!code) {
            if (!how.replacement) throw PictureTextError(fault + " (--replace C puts C in its place)");
            code = cp437::fromUnicode(*how.replacement);
        }
        codes.push_back(*code);
        i += d ? d->length : 1;
    }
    // Trailing blanks show nothing, so they never make a line too wide.
    while (!codes.empty() && codes.back() == ' ') codes.pop_back();
    return codes;
}

}  // namespace

std::string pictureToText(const Document& page, bool full) {
    std::vector<std::string> lines;
    for (int n = 1; n <= Document::lineCount; ++n) {
        const Line& line = page.line(n);
        int width = Document::lineLength;
        if (!full)
            while (width > 0 && isBlank(line[static_cast<std::size_t>(width - 1)])) --width;
        std::string text;
        for (int k = 0; k < width; ++k) {
            const std::uint8_t code = line[static_cast<std::size_t>(k)];
            text += cp437::glyph(code == 0 ? ' ' : code);
        }
        lines.push_back(std::move(text));
    }
    if (!full)
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

Document textToPicture(std::string_view text, const TextImport& how) {
    // A byte-order mark is no character of the text.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::vector<std::uint8_t>> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(lineCodes(line, static_cast<int>(lines.size()) + 1, how));
    }
    // Trailing blank lines show nothing, so they never make a page too long.
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.size() > Document::lineCount) {
        if (!how.crop)
            throw PictureTextError("line " + std::to_string(Document::lineCount + 1) + ": the text has " +
                               std::to_string(lines.size()) + " lines; a page holds " +
                               std::to_string(Document::lineCount) + " (--crop cuts the rest)");
        lines.resize(Document::lineCount);
    }
    Document page;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::vector<std::uint8_t>& codes = lines[n];
        if (codes.size() > Document::lineLength) {
            if (!how.crop)
                throw PictureTextError("line " + std::to_string(n + 1) + ": " + std::to_string(codes.size()) +
                                   " columns wide; a page line holds " + std::to_string(Document::lineLength) +
                                   " (--crop cuts it)");
            codes.resize(Document::lineLength);
        }
        Line line = Document::blankLine();
        std::copy(codes.begin(), codes.end(), line.begin());
        page.setLine(static_cast<int>(n) + 1, line);
    }
    return page;
}

std::vector<std::vector<std::uint8_t>> textToCodeLines(std::string_view text, const TextImport& how,
                                                       TextImportReport* report) {
    std::vector<std::vector<std::uint8_t>> lines(1);
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\r' || text[i] == '\n') {
            i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
            if (i < text.size()) lines.emplace_back();
            continue;
        }
        std::vector<std::uint8_t>& codes = lines.back();
        if (text[i] == '\t') {
            codes.resize((codes.size() / 8 + 1) * 8, ' ');
            ++i;
            continue;
        }
        const auto d = cp437::decodeUtf8(text, i);
        std::optional<std::uint8_t> code = d ? cp437::fromUnicode(d->character) : std::nullopt;
        if (!code) {
            if (report) ++report->unmapped;
            code = cp437::fromUnicode(how.replacement.value_or(U'?'));
        }
        codes.push_back(*code);
        i += d ? d->length : 1;
    }
    if (text.empty()) lines.clear();
    return lines;
}
