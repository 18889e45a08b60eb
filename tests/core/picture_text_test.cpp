/*
 * Checks conversion between an 80-column, 88-line picture Document and text. pictureToText exports
 * UTF-8. textToPicture and textToCodeLines import UTF-8, UTF-16 or code-page-437 text: they map
 * look-alike glyphs and replace or refuse characters without a glyph. Text wider or taller than
 * the page is refused unless cropped, with a PictureTextError that names the line and column.
 * TextPictureReader takes the same input piece by piece, and the last tests cover imageArea and
 * pictureFromBytes.
 */
#include <gtest/gtest.h>

#include "convert/picture_area.h"
#include "core/picture_text.h"
#include "platform/cp437.h"

namespace {

// With 80-column lines this is the byte layout pictureFromBytes reads, 80 bytes per line.
std::string pageBytes(const Document& page) {
    std::string bytes;
    for (int n = 1; n <= Document::lineCount; ++n) bytes += page.text(n);
    return bytes;
}

// The message textToPicture refuses `text` with; empty when it takes it.
std::string refusal(const std::string& text, const TextImport& how = {}) {
    try {
        textToPicture(text, how);
    } catch (const PictureTextError& e) {
        return e.what();
    }
    return "";
}

TEST(PictureText, EveryCodeFrom1To255SurvivesTextAndBack) {
    // Each of the 255 codes in every column and line position, trailing
    // blanks and blank lines included by the way the codes cycle.
    for (bool full : {false, true}) {
        // Position i holds 1 + (i * 37) % 255, which is never 0; since 37 and 255 share no factor,
        // any 255 running positions hold each code once in shifting columns, e.g. i = 0 gives 1, i
        // = 1 gives 38, i = 7 gives 5.
        std::string bytes(88 * 80, ' ');
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(1 + (i * 37) % 255);
        const Document page = pictureFromBytes(bytes);
        EXPECT_EQ(pageBytes(textToPicture(pictureToText(page, full), {})), bytes) << "full " << full;
    }
    // A page ending in blanks and blank lines comes back the same too.
    std::string sparse(88 * 80, ' ');
    sparse[0] = static_cast<char>(201);
    sparse[80 * 40 + 79] = static_cast<char>(255);
    sparse[80 * 40 + 10] = static_cast<char>(9);
    EXPECT_EQ(pageBytes(textToPicture(pictureToText(pictureFromBytes(sparse), false), {})), sparse);
}

TEST(PictureText, ExportTrimsBlanksUnlessFull) {
    std::string bytes(88 * 80, ' ');
    bytes.replace(0, 3, "\xC9\xCD\xBB");  // ╔═╗
    bytes[80 + 2] = '\0';                  // code 0 shows as a blank
    bytes[80 * 2 + 1] = 'x';
    const Document page = pictureFromBytes(bytes);
    EXPECT_EQ(pictureToText(page, false), "╔═╗\n\n x\n");
    const std::string full = pictureToText(page, true);
    EXPECT_EQ(std::count(full.begin(), full.end(), '\n'), 88);
    EXPECT_EQ(full.substr(0, full.find('\n')), "╔═╗" + std::string(77, ' '));
    EXPECT_EQ(pictureToText(Document(), false), "");
}

TEST(PictureText, ImportsAsciiAndBoxDiagrams) {
    // CR LF ends a line like LF.
    const Document ascii = textToPicture("+--+\r\n|ok|\tx\r\n+--+\r\n", {});
    EXPECT_EQ(ascii.text(1, 1, 4), "+--+");
    EXPECT_EQ(ascii.text(2, 1, 10), "|ok|    x ");  // the tab goes to column 9
    EXPECT_EQ(ascii.text(3, 1, 80), "+--+" + std::string(76, ' '));
    EXPECT_EQ(ascii.text(88), std::string(80, ' '));

    const Document boxes = textToPicture("┌─┐ ╔═╗\n│a│ ║░║\n└─┘ ╚═╝", {});
    // Box-drawing glyphs become their code-page-437 codes.
    EXPECT_EQ(boxes.text(1, 1, 7), "\xDA\xC4\xBF \xC9\xCD\xBB");
    EXPECT_EQ(boxes.text(2, 1, 7), "\xB3" "a" "\xB3 \xBA\xB0\xBA");
    EXPECT_EQ(boxes.text(3, 1, 7), "\xC0\xC4\xD9 \xC8\xCD\xBC");
}

// The lines textToCodeLines reads, as UTF-8 glyphs, each ended by "\n"; or
// "! " and the message it refuses the text with.
std::string imported(std::string_view text, const TextImport& how = {}) {
    try {
        std::string shown;
        for (const auto& line : textToCodeLines(text, how))
            shown += cp437::toUtf8(std::string(line.begin(), line.end())) + "\n";
        return shown;
    } catch (const PictureTextError& e) {
        return std::string("! ") + e.what();
    }
}

// True when `message` holds a character a terminal would act on: C0, DEL,
// C1 or a bidirectional control.
bool holdsControl(std::string_view message) {
    for (std::size_t i = 0; i < message.size();) {
        // Bytes that are not UTF-8 count as a control, so a broken message fails too; the ranges
        // are C0, DEL with C1, and the bidirectional embeddings, overrides and isolates.
        const auto d = cp437::decodeUtf8(message, i);
        if (!d) return true;
        const char32_t c = d->character;
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
            return true;
        i += d->length;
    }
    return false;
}

TEST(PictureText, ImportCases) {
    // strict turns look-alike mapping off, replace puts "?" for characters without a glyph, and
    // oldText reads the bytes as code page 437.
    TextImport strict;
    strict.lookalikes = false;
    TextImport replace;
    replace.replacement = U'?';
    TextImport oldText;
    oldText.encoding = TextEncoding::cp437;
    const std::string noGlyph = " has no code-page-437 glyph (--replace C puts C in its place)";
    // Wide characters take two columns: U+3000 becomes two spaces and 漢 or 😀 two "?" each, keeping
    // the box in line with "abcd". In code page 437 only a final 26 is the end mark; an inner one
    // shows as an arrow. An ANSI escape sequence is refused even with a replacement set.
    struct Case {
        std::string_view style;
        std::string text;
        TextImport how;
        std::string result;  // the lines, or "! " and the message
    } cases[] = {
        // Look-alikes of diagrams as READMEs draw them.
        {"rounded", "╭─╮\n╰─╯\n", {}, "┌─┐\n└─┘\n"},
        {"heavy", "┏━┳┓\n┣━╋┫\n┗━┻┛\n", {}, "╔═╦╗\n╠═╬╣\n╚═╩╝\n"},
        {"mixed heavy and light", "┍┝┿┥┚\n", {}, "┌├┼┤┘\n"},
        {"dashed", "┄┆╌╎┅┇\n", {}, "─│─│═║\n"},
        {"arrows", "▶▸◀◂△▽⇒\n", {}, "►►◄◄▲▼→\n"},
        {"typography", "“a” ‘b’ x‐y–z—\n", {}, "\"a\" 'b' x-y-z-\n"},
        {"spaces", "a\u2003b\u202Fc\u3000d\u00A0e\n", {}, "a b c  d\u00A0e\n"},
        {"signs", "✓ ✔ μs β\n", {}, "√ √ µs ß\n"},
        {"strict", "ok ╭\n", strict, "! line 1, column 4: \"╭\" (U+256D)" + noGlyph},
        // Combining marks and widths.
        {"composed", "cafe\u0301 C\u0327a n\u0303 A\u030A\n", {}, "café Ça ñ Å\n"},
        {"variation selector", "✔\uFE0F ok\n", {}, "√ ok\n"},
        {"mark without letter", "x\u0301\n", {}, "! line 1, column 1: \"x\" (U+0078) with U+0301 (a combining mark)" + noGlyph},
        {"mark replaced", "|x\u0301|\n", replace, "|?|\n"},
        {"mark first", "\t\u0301\n", {}, "! line 1, column 9: U+0301 (a combining mark) with no character before it" + noGlyph},
        {"wide refused", "│漢│\n", {}, "! line 1, column 2: \"漢\" (U+6F22)" + noGlyph},
        {"wide replaced", "│漢😀│\n│abcd│\n", replace, "│????│\n│abcd│\n"},
        {"invisible replaced", "a\u200Bb\u202Ec\n", replace, "abc\n"},
        // Line ends, tabs, byte-order marks, encodings.
        {"line ends", "a\r\nb\rc\nd\r\r\ne", {}, "a\nb\nc\nd\n\ne\n"},
        {"empty lines", "\n\r\n", {}, "\n\n"},
        {"tabs", "a\tb\t\tc\n", {}, "a       b               c\n"},
        {"utf-8 mark", "\xEF\xBB\xBF┌┐\n", {}, "┌┐\n"},
        {"utf-16le", std::string("\xFF\xFE" "a\0m%\r\0\n\0=\xD8\0\xDE", 14), replace, "a┌\n??\n"},
        {"utf-16be", std::string("\xFE\xFF\0a\0\xE9", 6), {}, "aé\n"},
        {"utf-16 lone half", std::string("\xFF\xFE" "a\0\0\xD8" "b\0", 8), {}, "! line 1, column 2: not UTF-16 (0xD800 without its pair)"},
        {"utf-16 odd end", std::string("\xFF\xFE" "a\0b", 5), {}, "! line 1, column 2: not UTF-16 (a last byte 0x62 alone)"},
        {"cp437", "\xC9\xCD\xBB\r\n\xBA\x01\xBA\t|\r\n\x1A", oldText, "╔═╗\n║☺║     |\n"},
        {"cp437 inner 26", "\x1A\x1A", oldText, "→\n"},
        {"not utf-8", "a\xE9t\xE9\n", {}, "! line 1, column 2: not UTF-8 (byte 0xE9); a code-page-437 text reads with --encoding cp437"},
        {"not utf-8 replaced", "a\xE9t\xC3\n", replace, "a?t?\n"},
        // Controls are named, never shown.
        {"form feed", "a\x0C\n", {}, "! line 1, column 2: U+000C form feed" + noGlyph},
        {"delete", "\x7F", {}, "! line 1, column 1: U+007F delete" + noGlyph},
        {"C1", "ab\u009B2J", {}, "! line 1, column 3: U+009B control sequence introducer" + noGlyph},
        {"bidi", "x\u202Eevil", {}, "! line 1, column 2: U+202E right-to-left override" + noGlyph},
        {"escape sequence", "ok\n  \x1B[31mred\x1B[0m\n", replace,
         "! line 2, column 3: an ANSI escape sequence (\\x1b[...); colours and cursor moves are not part of a picture, "
         "save the text without them"},
        {"lone escape", "\x1B" "7", {}, "! line 1, column 1: U+001B escape" + noGlyph},
    };
    for (const Case& c : cases) {
        const std::string result = imported(c.text, c.how);
        EXPECT_EQ(result, c.result) << c.style;
        // Refusal messages name controls instead of showing them, so none may hold one; accepted
        // results are passed as "" and not checked.
        EXPECT_FALSE(holdsControl(result.substr(0, 2) == "! " ? result : "")) << c.style;
    }
}

TEST(PictureText, ReportCountsLookalikesAndReplacements) {
    TextImportReport report;
    textToCodeLines("╭──╮ ╭╮\n━━━━ “x” ▶\n", {}, &report);
    // Eleven: ╭, ╮, ╭, ╮, four ━, both quotes and ▶, while ─ has its own glyph; firstLookalikes
    // holds the distinct ones in first-seen order, and ▶ is counted but not listed.
    EXPECT_EQ(report.lookalikes, 11);
    EXPECT_EQ(report.firstLookalikes, (std::vector<char32_t>{U'╭', U'╮', U'━', U'“', U'”'}));
    EXPECT_EQ(report.unmapped, 0);

    TextImportReport replaced;
    TextImport how;
    how.replacement = U'#';
    textToCodeLines("漢x\xFF╭\n", how, &replaced);  // a wide character counts once
    // 漢 and the byte 0xFF are one replacement each, and ╭ is still mapped as a look-alike.
    EXPECT_EQ(replaced.unmapped, 2);
    EXPECT_EQ(replaced.lookalikes, 1);
}

TEST(PictureText, RefusesWhatAPageCannotHoldAndSaysWhere) {
    const std::string wide(81, 'x');
    std::string tall;
    for (int n = 0; n < 89; ++n) tall += "x\n";
    TextImport replace;
    replace.replacement = U'?';
    struct Case {
        std::string text;
        TextImport how;
        std::string message;
    } cases[] = {
        {"ok\n" + wide + "\n", {}, "line 2, column 81: a page line holds 80 columns (--crop cuts it)"},
        {std::string(79, '-') + "漢\n", replace, "line 1, column 81: a page line holds 80 columns (--crop cuts it)"},
        {tall, {}, "line 89: a page holds 88 lines (--crop cuts the rest)"},
        {tall.substr(0, 88 * 2) + "\n \t\n  y\n", {}, "line 91: a page holds 88 lines (--crop cuts the rest)"},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.text, c.how), c.message) << c.text;
    // Blanks past column 80 and blank lines past line 88 show nothing and are no fault.
    EXPECT_EQ(refusal(std::string(80, 'x') + "   \t\n" + tall.substr(0, 87 * 2) + "\n\n  \n"), "");
}

TEST(PictureText, ReadingPieceByPieceGivesTheSamePage) {
    // Every split point of characters of 1 to 4 bytes, byte-order marks,
    // CR LF, UTF-16 halves and the old texts' end mark.
    struct Case {
        std::string text;
        TextEncoding encoding;
    } cases[] = {
        {"\xEF\xBB\xBFé╭─╮\r\n\tx😀y\r\n", TextEncoding::utf8},
        {std::string("\xFF\xFE" "a\0=\xD8\0\xDE\r\0\n\0b\0", 14), TextEncoding::utf8},
        {"\xC9\xCD\r\n\x1A\x1A\r\n\x1A", TextEncoding::cp437},
    };
    for (const Case& c : cases) {
        TextImport how;
        how.replacement = U'?';
        how.encoding = c.encoding;
        const std::string whole = pageBytes(textToPicture(c.text, how));
        TextPictureReader reader(how);
        // add returns true while it still takes input; feeding one byte at a time hits every split
        // point.
        for (char byte : c.text) EXPECT_TRUE(reader.add(std::string_view(&byte, 1)));
        EXPECT_EQ(pageBytes(reader.finish()), whole) << c.text;
    }
}

TEST(PictureText, ReplaceAndCropTakeWhatWouldBeRefused) {
    // "?" takes the place of both ╭ and the byte 0xFF instead of a refusal.
    const Document replaced = textToPicture("a╭b\xFF" "c\n", {U'?', false, false});
    EXPECT_EQ(replaced.text(1, 1, 6), "a?b?c ");
    std::string tall;
    for (int n = 1; n <= 90; ++n) tall += std::to_string(n) + std::string(85, '-') + "\n";
    const Document cropped = textToPicture(tall, {std::nullopt, true});
    EXPECT_EQ(cropped.text(1), "1" + std::string(79, '-'));
    EXPECT_EQ(cropped.text(88).substr(0, 3), "88-");
    // Cropped, the reading stops below line 88: what follows is never read.
    TextPictureReader reader({std::nullopt, true});
    EXPECT_FALSE(reader.add(tall + "\xFF"));
    EXPECT_EQ(reader.finish().text(88).substr(0, 3), "88-");
}

TEST(PictureArea, UsedAreaHasOneBlankCellAround) {
    Document page;
    // With false, imageArea bounds the cells that show something and widens that by one cell on
    // each side; an empty page gives the whole page.
    EXPECT_EQ(imageArea(page, false).columns(), 80);  // nothing on it: the whole page
    page.set(10, 20, 'x');
    page.set(12, 30, '\xDB');
    page.set(40, 50, '\0');  // code 0 shows nothing
    const CellArea used = imageArea(page, false);
    EXPECT_EQ(used.firstLine, 9);
    EXPECT_EQ(used.lastLine, 13);
    EXPECT_EQ(used.firstColumn, 19);
    EXPECT_EQ(used.lastColumn, 31);
    page.set(1, 80, 'y');  // at the page's edge the border is cut off
    const CellArea edge = imageArea(page, false);
    EXPECT_EQ(edge.firstLine, 1);
    EXPECT_EQ(edge.lastColumn, 80);
    EXPECT_EQ(imageArea(page, true).lines(), 88);
}

TEST(PictureArea, ShortFilesReadAsBlanks) {
    const Document page = pictureFromBytes(std::string(85, 'a'));
    EXPECT_EQ(page.text(1), std::string(80, 'a'));
    EXPECT_EQ(page.text(2), "aaaaa" + std::string(75, ' '));
    EXPECT_EQ(page.text(3), std::string(80, ' '));
}

}  // namespace
