#include <gtest/gtest.h>

#include "convert/convert_error.h"
#include "convert/printout.h"

namespace {

const std::string ESC = "\x1b";
std::string graphics(unsigned char code) { return ESC + "#" + static_cast<char>(code) + ESC + "$"; }
std::string symbol(unsigned char code) { return ESC + "&" + static_cast<char>(code) + ESC + "$"; }

// The codes printed on a page, in order.
std::string codes(const PrintedPage& page) {
    std::string out;
    for (const PrintedCharacter& c : page.characters) out += static_cast<char>(c.code);
    return out;
}

TEST(Printout, EpsonPrintsEveryByteAsItsGlyphOnLinesOfAnEighthInch) {
    const std::string line = "A\xDA\x01#%&$" + std::string(73, ' ');
    const auto pages = readPrintout(ESC + "0" + line + "\r\n" + line + "\r\n" + ESC + "1");
    ASSERT_EQ(pages.size(), 1u);
    const auto& chars = pages[0].characters;
    ASSERT_EQ(chars.size(), 160u);
    EXPECT_EQ(codes(pages[0]).substr(0, 7), "A\xDA\x01#%&$");  // markers are plain characters
    EXPECT_DOUBLE_EQ(chars[0].x, 0.25);
    EXPECT_DOUBLE_EQ(chars[1].x, 0.35);
    EXPECT_DOUBLE_EQ(chars[80].y, 1.0 / 8);
    EXPECT_DOUBLE_EQ(chars[80].x, 0.25);
    for (const auto& c : chars) EXPECT_FALSE(c.bold || c.underline || c.doubleWidth || c.italics);
}

TEST(Printout, CitohSetsAreReadBackThroughTheInverseTables) {
    // ┌ goes as 184 in the graphics set, ═ as itself. 186 and 182 are what
    // └ and │ are sent as, so they print └ and │ (though ║ and ╢ are sent
    // as themselves too). α goes as 160 in the symbol set; ÷ as 0, which
    // prints nothing and takes no column.
    const auto pages = readPrintout(ESC + "B" + "A" + graphics(184) + graphics(205) + graphics(186) + graphics(182) +
                                    graphics(167) + symbol(160) + symbol(0) + symbol(209) + "\xDC" + "\r\n" + ESC + "A");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(codes(pages[0]), "A\xDA\xCD\xC0\xB3\xDB\xE0\xFD\xDC");
    EXPECT_DOUBLE_EQ(pages[0].characters[7].x, 0.25 + 0.7);
}

TEST(Printout, CitohEffectsFollowTheirCodes) {
    const auto pages = readPrintout(ESC + "B" + " " + ESC + "!" + "B" + " " + ESC + "\"" + " " + ESC + "X" + "U" + " " +
                                    ESC + "Y" + " \x0eW \x0f " + ESC + "i1" + "I" + " " + ESC + "i0" + "\r\n" + "n" +
                                    ESC + "A");
    const auto& c = pages.at(0).characters;
    ASSERT_EQ(c.size(), 13u);
    EXPECT_TRUE(c[1].bold && c[2].bold);  // the space before the off code is bold
    EXPECT_FALSE(c[0].bold || c[3].bold);
    EXPECT_TRUE(c[4].underline && c[5].underline);  // the space before the off code is underlined
    EXPECT_FALSE(c[6].underline);
    EXPECT_TRUE(c[7].doubleWidth && c[8].doubleWidth);
    EXPECT_DOUBLE_EQ(c[8].x - c[7].x, 0.2);  // a double-width character takes two columns
    EXPECT_DOUBLE_EQ(c[9].x - c[8].x, 0.2);
    EXPECT_FALSE(c[9].doubleWidth);
    EXPECT_TRUE(c[10].italics && c[11].italics);
    EXPECT_FALSE(c[9].italics || c[12].italics);
    EXPECT_EQ(c[12].code, 'n');
    EXPECT_DOUBLE_EQ(c[12].x, 0.25);
}

TEST(Printout, LineSpacingsAndSheets) {
    // 88 lines at 1/8 inch fill a sheet exactly; a second printout starts
    // on a sheet of its own, here at 1/6 inch (after ESC "A") and with a
    // line long enough to go on at the left of the next line.
    std::string first = ESC + "B";
    for (int n = 0; n < 88; ++n) first += "x\r\n";
    first += ESC + "A";
    const std::string second = ESC + "0" + ESC + "A" + "a\r\nb\n" + std::string(85, 'w') + "\r\n" + ESC + "1";
    const auto pages = readPrintout(first + second + second);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].characters.size(), 88u);
    EXPECT_DOUBLE_EQ(pages[0].characters.back().y, 87.0 / 8);
    const auto& c = pages[1].characters;
    EXPECT_NEAR(c[0].y, 0, 1e-9);
    EXPECT_NEAR(c[1].y, 1.0 / 6, 1e-9);
    EXPECT_NEAR(c[2].y, 2.0 / 6, 1e-9);
    EXPECT_NEAR(c[2 + 80].y, 3.0 / 6, 1e-9);
    EXPECT_DOUBLE_EQ(c[2 + 80].x, 0.25);
    EXPECT_EQ(codes(pages[2]), codes(pages[1]));
}

TEST(Printout, PaperRunsOnToTheNextSheetAfterElevenInches) {
    std::string bytes = ESC + "B" + ESC + "A";  // 1/6 inch: 66 lines a sheet
    for (int n = 0; n < 70; ++n) bytes += "y\r\n";
    bytes += "\x0c" "z";
    const auto pages = readPrintout(bytes);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].characters.size(), 66u);
    EXPECT_EQ(pages[1].characters.size(), 4u);
    EXPECT_NEAR(pages[1].characters[0].y, 0, 1e-9);
    EXPECT_EQ(codes(pages[2]), "z");
}

TEST(Printout, RefusesBytesThatStartNoPrintout) {
    for (const std::string& bytes : {std::string(), std::string("hello"), ESC + "A" + "x"})
        EXPECT_THROW(readPrintout(bytes), ConvertError) << bytes;
}

}  // namespace
