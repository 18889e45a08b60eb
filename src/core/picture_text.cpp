/*
 * Converts between text and pages. A TextDecoder turns bytes into code-page-437 codes, each with a
 * line and column, and hands them to a CodeSink. LineCollector keeps every line without limits;
 * PageWriter places the codes in a Document and enforces the page size. TextPictureReader owns a
 * PageWriter and a decoder, so a text can be fed in pieces. pictureToText works the other way,
 * writing each cell's glyph.
 */
#include "core/picture_text.h"

#include "core/text_decoder.h"
#include "platform/cp437.h"

namespace {

bool isBlank(std::uint8_t code) { return code == ' ' || code == 0; }

// Collects the lines as they are, with no limits.
class LineCollector : public CodeSink {
public:
    bool put(int, int, std::uint8_t code) override {
        // A line opens on its first code, so an end after codes adds no extra line, while an end
        // with no open line records an empty one: "ab\n\n" gives "ab" and "".
        if (!open_) lines.emplace_back();
        open_ = true;
        lines.back().push_back(code);
        return true;
    }
    bool endLine(int) override {
        if (!open_) lines.emplace_back();
        open_ = false;
        return true;
    }
    std::vector<std::vector<std::uint8_t>> lines;

private:
    bool open_ = false;  // the last line has codes and no line end yet
};

// Writes the codes into a page: what passes column 80 or line 88 is cut
// (with crop) or refused, unless it is blank and so shows nothing.
class PageWriter : public CodeSink {
public:
    explicit PageWriter(bool crop) : crop_(crop) {}
    bool put(int line, int column, std::uint8_t code) override {
        // Below the last page line, crop stops the reading by returning false; without crop,
        // blanks pass and any other code throws. Only ' ' counts as a blank here, not 0.
        if (line > Document::lineCount) {
            if (crop_) return false;
            if (code == ' ') return true;
            throw PictureTextError("line " + std::to_string(line) + ": a page holds " +
                                   std::to_string(Document::lineCount) + " lines (--crop cuts the rest)");
        }
        // Past the last column, crop drops the code but keeps reading the line.
        if (column > Document::lineLength) {
            if (crop_ || code == ' ') return true;
            throw PictureTextError("line " + std::to_string(line) + ", column " + std::to_string(column) +
                                   ": a page line holds " + std::to_string(Document::lineLength) +
                                   " columns (--crop cuts it)");
        }
        page.set(line, column, code);
        return true;
    }
    // With crop, nothing below the last page line is read.
    bool endLine(int line) override { return !(crop_ && line >= Document::lineCount); }
    Document page;

private:
    bool crop_;
};

}  // namespace

struct TextPictureReader::Reading {
    // writer is declared before decoder, so it is constructed first and the decoder receives a
    // reference to a built sink.
    Reading(const TextImport& how, TextImportReport* report) : writer(how.crop), decoder(how, report, writer) {}
    PageWriter writer;
    TextDecoder decoder;
};

TextPictureReader::TextPictureReader(const TextImport& how, TextImportReport* report)
    : reading_(std::make_unique<Reading>(how, report)) {}

TextPictureReader::~TextPictureReader() = default;

bool TextPictureReader::add(std::string_view bytes) { return reading_->decoder.add(bytes); }

// The decoder's finish decodes the last pending bytes and the held character into the writer
// before the page is copied out.
Document TextPictureReader::finish() {
    reading_->decoder.finish();
    return reading_->writer.page;
}

std::vector<std::vector<std::uint8_t>> textToCodeLines(std::string_view text, const TextImport& how,
                                                       TextImportReport* report) {
    LineCollector lines;
    TextDecoder decoder(how, report, lines);
    decoder.add(text);
    decoder.finish();
    return std::move(lines.lines);
}

Document textToPicture(std::string_view text, const TextImport& how, TextImportReport* report) {
    TextPictureReader reader(how, report);
    reader.add(text);
    return reader.finish();
}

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
    // Only trimmed output drops trailing empty lines; full output keeps all lineCount lines, each
    // ending in "\n".
    if (!full)
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}
