#include <gtest/gtest.h>

#include "convert/picture_area.h"
#include "core/picture_text.h"

namespace {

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
    const Document ascii = textToPicture("+--+\r\n|ok|\tx\r\n+--+\r\n", {});
    EXPECT_EQ(ascii.text(1, 1, 4), "+--+");
    EXPECT_EQ(ascii.text(2, 1, 10), "|ok|    x ");  // the tab goes to column 9
    EXPECT_EQ(ascii.text(3, 1, 80), "+--+" + std::string(76, ' '));
    EXPECT_EQ(ascii.text(88), std::string(80, ' '));

    const Document boxes = textToPicture("┌─┐ ╔═╗\n│a│ ║░║\n└─┘ ╚═╝", {});
    EXPECT_EQ(boxes.text(1, 1, 7), "\xDA\xC4\xBF \xC9\xCD\xBB");
    EXPECT_EQ(boxes.text(2, 1, 7), "\xB3" "a" "\xB3 \xBA\xB0\xBA");
    EXPECT_EQ(boxes.text(3, 1, 7), "\xC0\xC4\xD9 \xC8\xCD\xBC");
}

TEST(PictureText, RefusesWhatAPageCannotHoldAndSaysWhere) {
    const std::string wide(81, 'x');
    std::string tall;
    for (int n = 0; n < 89; ++n) tall += "x\n";
    struct Case {
        std::string text, message;
    } cases[] = {
        {"ok\nab╭─\n", "line 2, column 3: \"╭\" (U+256D) has no code-page-437 glyph (--replace C puts C in its place)"},
        {"\t\x01\n", "line 1, column 9: (U+0001) has no code-page-437 glyph (--replace C puts C in its place)"},
        {"a\xE9t\xE9\n", "line 1, column 2: not UTF-8 (byte 0xE9) (--replace C puts C in its place)"},
        {"a\rb\n", "line 1, column 2: (U+000D) has no code-page-437 glyph (--replace C puts C in its place)"},
        {"ok\n" + wide + "\n", "line 2: 81 columns wide; a page line holds 80 (--crop cuts it)"},
        {tall, "line 89: the text has 89 lines; a page holds 88 (--crop cuts the rest)"},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.text), c.message) << c.text;
    // Blanks past column 80 and blank lines past line 88 show nothing and are no fault.
    EXPECT_EQ(refusal(std::string(80, 'x') + "   \t\n" + tall.substr(0, 87 * 2) + "\n\n  \n"), "");
}

TEST(PictureText, ReplaceAndCropTakeWhatWouldBeRefused) {
    const Document replaced = textToPicture("a╭b\xFF" "c\n", {U'?', false});
    EXPECT_EQ(replaced.text(1, 1, 6), "a?b?c ");
    std::string tall;
    for (int n = 1; n <= 90; ++n) tall += std::to_string(n) + std::string(85, '-') + "\n";
    const Document cropped = textToPicture(tall, {std::nullopt, true});
    EXPECT_EQ(cropped.text(1), "1" + std::string(79, '-'));
    EXPECT_EQ(cropped.text(88).substr(0, 3), "88-");
}

TEST(PictureArea, UsedAreaHasOneBlankCellAround) {
    Document page;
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
