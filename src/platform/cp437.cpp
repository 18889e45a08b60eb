/*
 * Converts between code page 437 codes and Unicode, and between texts of codes and UTF-8. The
 * table unicodeOf gives each code's character; glyphs() turns it once into each code's UTF-8
 * bytes, and reverseTable() turns it once into pairs sorted by character for binary search. Both
 * are function-local statics, built on first use and kept for the run. fromUtf8 refuses any bad or
 * missing character by throwing, while fromUtf8OrQuestionMarks puts "?" in its place and goes on.
 */
#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace cp437 {
namespace {

// Codes 0x00-0x1F and 0x7F as the IBM graphic set draws them (0 as a blank),
// 0x20-0x7E as ASCII, 0x80-0xFF as the code page's letters, lines and signs.
constexpr std::array<char32_t, 256> unicodeOf{
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// Each code's UTF-8 form in a fixed slot of 4 bytes with its length beside it, so glyph() can
// return a view without building a string.
struct GlyphTable {
    std::array<std::array<char, 4>, 256> bytes{};
    std::array<std::uint8_t, 256> length{};
};

const GlyphTable& glyphs() {
    // Built by an immediately called lambda the first time glyph() runs; the language makes this
    // one-time initialisation happen once even when threads race to it.
    static const GlyphTable table = [] {
        GlyphTable t;
        for (int code = 0; code < 256; ++code) {
            std::string utf8;
            appendUtf8(utf8, unicodeOf[static_cast<std::size_t>(code)]);
            // Copies only the encoded bytes; the rest of the slot stays zero from the
            // value-initialised arrays.
            std::copy(utf8.begin(), utf8.end(), t.bytes[static_cast<std::size_t>(code)].begin());
            t.length[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(utf8.size());
        }
        return t;
    }();
    return table;
}

// (Unicode, code) pairs sorted by Unicode; code 0 stays out, so a blank is 32.
using ReverseEntry = std::pair<char32_t, std::uint8_t>;
// Index code - 1 holds code `code` before sorting, so all 255 codes from 1 to 255 appear exactly
// once.
const std::array<ReverseEntry, 255>& reverseTable() {
    static const std::array<ReverseEntry, 255> table = [] {
        std::array<ReverseEntry, 255> t{};
        for (int code = 1; code < 256; ++code)
            t[static_cast<std::size_t>(code - 1)] = {unicodeOf[static_cast<std::size_t>(code)],
                                                     static_cast<std::uint8_t>(code)};
        // Pairs compare by character first, then by code, so entries for one character end up
        // together with the lowest code first.
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

}  // namespace

// A std::uint8_t index cannot pass 255, so this never reads outside the 256-entry table.
char32_t toUnicode(std::uint8_t code) { return unicodeOf[code]; }

std::string_view glyph(std::uint8_t code) {
    const GlyphTable& t = glyphs();
    // The view points into the static table and stays valid for the rest of the run.
    return {t.bytes[code].data(), t.length[code]};
}

std::optional<std::uint8_t> fromUnicode(char32_t character) {
    const auto& table = reverseTable();
    // Pairing the character with 0 puts the probe before any real entry for that character, so
    // lower_bound lands on its first entry, if it has one.
    auto it = std::lower_bound(table.begin(), table.end(), ReverseEntry{character, 0});
    if (it == table.end() || it->first != character) return std::nullopt;
    return it->second;
}

// `at` must lie inside `text`; the loops below only call it while `at` is less than the size.
std::optional<Utf8Character> decodeUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Length from the lead byte: below 0x80 is one byte, 0xC2-0xDF two, 0xE0-0xEF three, 0xF0-0xF7
    // four. Continuation bytes 0x80-0xBF, the leads 0xC0 and 0xC1 (only ever overlong) and 0xF8
    // and above all give 0 and are refused.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    // Keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t character = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Example: E2 94 80 gives 0x2, then 0x2 << 6 | 0x14 = 0x94, then 0x94 << 6 | 0x00 =
        // 0x2500.
        character = (character << 6) | (next & 0x3F);
    }
    // The least value each length may carry; a smaller one is an overlong form, such as E0 80 80
    // decoding to 0, which is below 0x800.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Also refuses leads 0xF5-0xF7, whose values always pass U+10FFFF, and the surrogate range
    // that UTF-8 may not encode.
    if (character < smallest[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return std::nullopt;
    return Utf8Character{character, length};
}

// Stops at the first bad character by throwing, so the caller gets no partial result.
std::string fromUtf8(std::string_view text) {
    std::string codes;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto decoded = decodeUtf8(text, i);
        if (!decoded) throw std::invalid_argument("not UTF-8");
        const auto code = fromUnicode(decoded->character);
        if (!code) throw std::invalid_argument("a character code page 437 lacks");
        // Never a code of 0, since the reverse table leaves it out.
        codes += static_cast<char>(*code);
        i += decoded->length;
    }
    return codes;
}

std::string fromUtf8OrQuestionMarks(std::string_view text) {
    std::string codes;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto decoded = decodeUtf8(text, i);
        const auto code = decoded ? fromUnicode(decoded->character) : std::nullopt;
        codes += code ? static_cast<char>(*code) : '?';
        // A byte that does not start a valid character is skipped alone, so a three-byte character
        // cut to two bytes gives two "?". A valid character the code page lacks gives a single "?"
        // for all its bytes.
        i += decoded ? decoded->length : 1;
    }
    return codes;
}

std::string toUtf8(std::string_view codes) {
    std::string text;
    // The cast makes codes 0x80-0xFF index the table as 128-255 instead of going negative through
    // a signed char.
    for (char code : codes) text += glyph(static_cast<std::uint8_t>(code));
    return text;
}

// No check of its own: values from U+10000 up take four bytes, so callers pass real characters.
// Example: 0xE9 is below 0x800, giving 0xC0 | 0x03 = C3 and 0x80 | 0x29 = A9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace cp437
