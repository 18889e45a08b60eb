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
    // on a sheet of its own, here at 1/6 inch (after the Epson's ESC "2")
    // and with a line long enough to go on at the left of the next line.
    std::string first = ESC + "B";
    for (int n = 0; n < 88; ++n) first += "x\r\n";
    first += ESC + "A";
    const std::string second = ESC + "0" + ESC + "2" + "a\r\nb\n" + std::string(85, 'w') + "\r\n" + ESC + "1";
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

namespace {

// The sheets a reader hands over when the bytes come one at a time.
std::vector<PrintedPage> readByteByByte(std::string_view bytes) {
    std::vector<PrintedPage> pages;
    PrintoutReader reader([&](int, const PrintedPage& sheet) {
        pages.push_back(sheet);
        return true;
    });
    for (char b : bytes) reader.feed(std::string_view(&b, 1));
    reader.finish();
    return pages;
}

TEST(Printout, EpsonEffectCodesAreCarriedOutAndOtherCommandsPassedOver) {
    const std::string SO = "\x0e", SI = "\x0f", DC2 = "\x12", DC4 = "\x14";
    const std::string bytes =
        ESC + "@" + ESC + "0" + "a" + ESC + "E" + "b" + ESC + "F" + ESC + "G" + "c" + ESC + "H" + ESC + "-" + "\x01" +
        "d" + ESC + "-0" + ESC + "4" + "e" + ESC + "5" + SO + "f" + "\r\n" + "g" + SO + "g" + DC4 + "g" + ESC + "W1" +
        "h" + ESC + "W" + std::string(1, '\0') + SI + "i" + DC2 + "j" + ESC + "!" + "\x88" + "k" + ESC + "!" +
        std::string(1, '\0') +
        // Commands that show nothing: letter quality, a bit image with its
        // data, an extended command, tab stops, pitch, a master reset's
        // neighbours, and one the printer does not know.
        ESC + "x1" + ESC + "K" + "\x03" + std::string(1, '\0') + "\xff\x41\xff" + ESC + "(U" + "\x01" +
        std::string(1, '\0') + "\x0a" + ESC + "D" + "\x08\x10" + std::string(1, '\0') + ESC + "M" + ESC + "~" + "l" +
        "\r\n" + ESC + "1";
    const auto pages = readPrintout(bytes);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(codes(pages[0]), "abcdefggghijkl");
    struct Expected {
        char code;
        bool bold, underline, doubleWidth, italics, condensed;
    } expected[] = {
        {'a', 0, 0, 0, 0, 0}, {'b', 1, 0, 0, 0, 0}, {'c', 1, 0, 0, 0, 0}, {'d', 0, 1, 0, 0, 0},
        {'e', 0, 0, 0, 1, 0}, {'f', 0, 0, 1, 0, 0}, {'g', 0, 0, 0, 0, 0}, {'g', 0, 0, 1, 0, 0},
        {'g', 0, 0, 0, 0, 0}, {'h', 0, 0, 1, 0, 0}, {'i', 0, 0, 0, 0, 1}, {'j', 0, 0, 0, 0, 0},
        {'k', 1, 1, 0, 0, 0}, {'l', 0, 0, 0, 0, 0},
    };
    const auto& c = pages[0].characters;
    ASSERT_EQ(c.size(), std::size(expected));
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(c[i].bold, e.bold) << i;
        EXPECT_EQ(c[i].underline, e.underline) << i;
        EXPECT_EQ(c[i].doubleWidth, e.doubleWidth) << i;
        EXPECT_EQ(c[i].italics, e.italics) << i;
        EXPECT_EQ(c[i].condensed, e.condensed) << i;
    }
    // SO's double width ends with its line; condensed is 17.14 an inch.
    EXPECT_NEAR(c[6].y, 1.0 / 8, 1e-9);  // ESC "@" set 1/6 inch, ESC "0" then 1/8
    EXPECT_NEAR(c[8].x - c[7].x, 0.2, 1e-9);
    EXPECT_NEAR(c[11].x - c[10].x, 1 / 17.14, 1e-9);
    // A tab goes to the next of the stops every 8 columns; a backspace
    // goes back a character, to print over it.
    const auto moved = readPrintout(ESC + "0" + "ab\tc\t\td\x08_" + "\r\n");
    ASSERT_EQ(codes(moved.at(0)), "abcd_");
    const auto& m = moved[0].characters;
    EXPECT_NEAR(m[2].x, 0.25 + 0.8, 1e-9);
    EXPECT_NEAR(m[3].x, 0.25 + 2.4, 1e-9);
    EXPECT_NEAR(m[4].x, m[3].x, 1e-9);
    // Each kind of printer keeps its own effects: a C.ITOH printout that
    // leaves bold and double width on does not make an Epson one bold.
    const auto both = readPrintout(ESC + "B" + ESC + "!" + "\x0e" + "c\r\n" + ESC + "A" + ESC + "0" + "e\r\n" + ESC +
                                   "1" + ESC + "B" + "c");
    ASSERT_EQ(both.size(), 3u);
    EXPECT_TRUE(both[0].characters.at(0).bold && both[0].characters[0].doubleWidth);
    EXPECT_FALSE(both[1].characters.at(0).bold || both[1].characters[0].doubleWidth);
    EXPECT_TRUE(both[2].characters.at(0).bold && both[2].characters[0].doubleWidth);
    // Pieces of any size give the same sheets: a command split across two
    // pieces, a bit image's data in the next one.
    const auto split = readByteByByte(bytes);
    ASSERT_EQ(split.size(), 1u);
    EXPECT_EQ(codes(split[0]), codes(pages[0]));
}

TEST(Printout, SheetsAreBoundedAndOverprintingAddsNothing) {
    // 999 form feeds give 1000 sheets; one more is refused.
    EXPECT_EQ(readPrintout(ESC + "0" + std::string(999, '\x0c') + "x").size(), 1000u);
    try {
        readPrintout(ESC + "0" + std::string(1000, '\x0c') + "x");
        ADD_FAILURE() << "a printout of 1001 sheets was read";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "the printout runs on past 1000 sheets, more than the converter draws");
    }
    // A reader that wants no more sheets passes over the rest, limit and all.
    int handed = 0;
    PrintoutReader reader([&](int, const PrintedPage&) { return ++handed < 1; });
    reader.feed(ESC + "0" + "x\x0c" + std::string(5000, '\x0c') + "y");
    reader.finish();
    EXPECT_EQ(handed, 1);
    // The same character printed over itself 200,000 times is one.
    std::string overprint = ESC + "0";
    for (int n = 0; n < 200'000; ++n) overprint += "x\r";
    EXPECT_EQ(readPrintout(overprint).at(0).characters.size(), 1u);
    // Lines 1/216 inch apart hold more different characters than a sheet may.
    std::string dense = ESC + "0" + ESC + "3" + "\x01";
    for (int n = 0; n < 1300; ++n) dense += std::string(80, 'x') + "\r\n";
    EXPECT_THROW(readPrintout(dense), ConvertError);
}

}  // namespace
