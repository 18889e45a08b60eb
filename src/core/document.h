#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// One page line: exactly 80 code-page-437 bytes.
using Line = std::array<std::uint8_t, 80>;

// The picture being edited: 88 lines of 80 characters. Lines and columns
// count from 1; lines never change length.
class Document {
public:
    static constexpr int lineCount = 88;
    static constexpr int lineLength = 80;

    Document() { clearDocument(); }

    void clearDocument();
    const Line& line(int n) const { return lines_[n - 1]; }
    void setLine(int n, const Line& text) { lines_[n - 1] = text; }
    std::uint8_t at(int n, int column) const { return lines_[n - 1][column - 1]; }
    void set(int n, int column, std::uint8_t code) { lines_[n - 1][column - 1] = code; }
    // Line n, columns `from` to `to`, as a byte string.
    std::string text(int n, int from = 1, int to = lineLength) const;
    // Writes `text` into line n from `column` on; what passes column 80 is dropped.
    void write(int n, int column, std::string_view text);

    static Line blankLine();
    // The whole page as 88 records of 80 bytes, one after the other, as a
    // picture file holds it.
    const std::uint8_t* bytes() const { return lines_[0].data(); }
    static constexpr std::size_t byteCount = lineCount * lineLength;

    bool operator==(const Document&) const = default;

private:
    std::array<Line, lineCount> lines_;
};

static_assert(sizeof(std::array<Line, Document::lineCount>) == Document::byteCount, "page lines lie end to end");
