#include "core/text_characters.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cp437.h"

namespace textchars {
namespace {

// Each row: the characters read as the one code page 437 has on the right.
struct LookalikeRow {
    std::u32string_view from;
    char32_t to;
};
constexpr LookalikeRow lookalikeRows[] = {
    // Rounded corners as the plain ones.
    {U"╭", U'┌'}, {U"╮", U'┐'}, {U"╰", U'└'}, {U"╯", U'┘'},
    // Heavy lines and junctions as the double ones, the code page's stressed line.
    {U"━", U'═'}, {U"┃", U'║'},
    {U"┏", U'╔'}, {U"┓", U'╗'}, {U"┗", U'╚'}, {U"┛", U'╝'},
    {U"┣", U'╠'}, {U"┫", U'╣'}, {U"┳", U'╦'}, {U"┻", U'╩'}, {U"╋", U'╬'},
    // Junctions of heavy and light lines as their single form.
    {U"┍┎", U'┌'}, {U"┑┒", U'┐'}, {U"┕┖", U'└'}, {U"┙┚", U'┘'},
    {U"┝┞┟┠┡┢", U'├'}, {U"┥┦┧┨┩┪", U'┤'}, {U"┭┮┯┰┱┲", U'┬'}, {U"┵┶┷┸┹┺", U'┴'},
    {U"┽┾┿╀╁╂╃╄╅╆╇╈╉╊", U'┼'},
    // Dashed lines as solid ones, heavy dashes as double.
    {U"┄┈╌", U'─'}, {U"┆┊╎", U'│'}, {U"┅┉╍", U'═'}, {U"┇┋╏", U'║'},
    // Arrowheads.
    {U"▶▸", U'►'}, {U"◀◂", U'◄'}, {U"△▴", U'▲'}, {U"▽▾", U'▼'}, {U"⇒", U'→'},
    // Typographic quotes, hyphens and dashes (U+2010 ... U+2015).
    {U"‘’‚‛", U'\''}, {U"“”„‟", U'"'}, {U"‐‑‒–—―", U'-'},
    // The other spaces (U+2000 ... U+200A, U+202F, U+3000); U+00A0 is code 255.
    {U"\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A\u202F\u3000", U' '},
    // Check marks; Greek letters the code page draws with its Latin ones.
    {U"✓✔", U'√'}, {U"μ", U'µ'}, {U"β", U'ß'},
};

// Each row: a combining mark, the letters it goes on, and the letters it
// makes of them, in the same order.
struct CompositionRow {
    char32_t mark;
    std::u32string_view bases, results;
};
constexpr CompositionRow compositionRows[] = {
    {0x0300, U"aeiou", U"àèìòù"},          // grave
    {0x0301, U"aeiouE", U"áéíóúÉ"},        // acute
    {0x0302, U"aeiou", U"âêîôû"},          // circumflex
    {0x0303, U"nN", U"ñÑ"},                // tilde
    {0x0308, U"aeiouyAOU", U"äëïöüÿÄÖÜ"},  // diaeresis
    {0x030A, U"aA", U"åÅ"},                // ring above
    {0x0327, U"cC", U"çÇ"},                // cedilla
};

struct Range {
    char32_t first, last;
};
constexpr bool inRanges(char32_t c, const auto& ranges) {
    return std::any_of(std::begin(ranges), std::end(ranges), [c](Range r) { return c >= r.first && c <= r.last; });
}

constexpr Range combiningRanges[] = {
    {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
};
constexpr Range variationSelectors{0xFE00, 0xFE0F};

// Characters terminals show two columns wide: the East Asian wide and
// fullwidth blocks and the emoji shown as pictures.
constexpr Range wideRanges[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
    {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
    {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
    {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
    {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E},
    {0x1F191, 0x1F19A}, {0x1F200, 0x1F2FF}, {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB},
    {0x1F900, 0x1F9FF}, {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// Invisible characters that take no column: zero width spaces and joiners,
// direction marks, embeddings, overrides and isolates.
constexpr Range invisibleRanges[] = {
    {0x061C, 0x061C}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064}, {0x2066, 0x2069}, {0xFEFF, 0xFEFF},
};

// The names of the C0 control characters, U+0000 ... U+001F.
constexpr std::string_view controlNames[32] = {
    "null",           "start of heading",   "start of text",       "end of text",
    "end of transmission", "enquiry",       "acknowledge",         "bell",
    "backspace",      "tab",                "line feed",           "vertical tab",
    "form feed",      "carriage return",    "shift out",           "shift in",
    "data link escape", "device control 1", "device control 2",    "device control 3",
    "device control 4", "negative acknowledge", "synchronous idle", "end of transmission block",
    "cancel",         "end of medium",      "substitute",          "escape",
    "file separator", "group separator",    "record separator",    "unit separator",
};

// The names of the other characters a message never prints as they are.
constexpr std::pair<char32_t, std::string_view> otherNames[] = {
    {0x007F, "delete"},
    {0x0085, "next line"},
    {0x009B, "control sequence introducer"},
    {0x061C, "arabic letter mark"},
    {0x200B, "zero width space"},
    {0x200C, "zero width non-joiner"},
    {0x200D, "zero width joiner"},
    {0x200E, "left-to-right mark"},
    {0x200F, "right-to-left mark"},
    {0x2028, "line separator"},
    {0x2029, "paragraph separator"},
    {0x202A, "left-to-right embedding"},
    {0x202B, "right-to-left embedding"},
    {0x202C, "pop directional formatting"},
    {0x202D, "left-to-right override"},
    {0x202E, "right-to-left override"},
    {0x2060, "word joiner"},
    {0x2066, "left-to-right isolate"},
    {0x2067, "right-to-left isolate"},
    {0x2068, "first strong isolate"},
    {0x2069, "pop directional isolate"},
    {0xFEFF, "zero width no-break space"},
};

using LookalikePair = std::pair<char32_t, char32_t>;
const std::vector<LookalikePair>& lookalikeIndex() {
    static const std::vector<LookalikePair> index = [] {
        std::vector<LookalikePair> pairs;
        for (const LookalikeRow& row : lookalikeRows)
            for (char32_t from : row.from) pairs.emplace_back(from, row.to);
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }();
    return index;
}

std::string code(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

}  // namespace

std::optional<char32_t> lookalike(char32_t c) {
    const auto& index = lookalikeIndex();
    const auto it = std::lower_bound(index.begin(), index.end(), LookalikePair{c, 0});
    if (it == index.end() || it->first != c) return std::nullopt;
    return it->second;
}

bool isCombiningMark(char32_t c) { return inRanges(c, combiningRanges); }

std::optional<char32_t> composed(char32_t base, char32_t mark) {
    if (mark >= variationSelectors.first && mark <= variationSelectors.last) return base;
    for (const CompositionRow& row : compositionRows) {
        if (row.mark != mark) continue;
        const auto at = row.bases.find(base);
        if (at != std::u32string_view::npos) return row.results[at];
    }
    return std::nullopt;
}

int columns(char32_t c) {
    if (inRanges(c, wideRanges)) return 2;
    if (inRanges(c, invisibleRanges)) return 0;
    return 1;
}

std::string describe(char32_t c) {
    if (c < 0x20) return code(c) + " " + std::string(controlNames[c]);
    for (const auto& [named, name] : otherNames)
        if (named == c) return code(c) + " " + std::string(name);
    if (c >= 0x80 && c <= 0x9F) return code(c) + " (a C1 control character)";
    if (isCombiningMark(c)) return code(c) + " (a combining mark)";
    if (columns(c) == 0) return code(c) + " (an invisible character)";
    std::string shown = "\"";
    cp437::appendUtf8(shown, c);
    return shown + "\" (" + code(c) + ")";
}

}  // namespace textchars
