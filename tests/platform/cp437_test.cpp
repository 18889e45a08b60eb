/*
 * Checks the code page 437 table. Codes 1 to 255 each map to their own printable Unicode character
 * and back, while code 0 shows as a space that reads back as 32. glyph gives a code's character as
 * UTF-8, and appendUtf8 writes encodings of every length.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Cp437, EveryCodeHasItsOwnPictureAndComesBackFromIt) {
    std::set<char32_t> seen;
    // Code 0 is left out because it shares the space with code 32; it is checked on its own after
    // the loop.
    for (int code = 1; code < 256; ++code) {
        const char32_t unicode = cp437::toUnicode(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(seen.insert(unicode).second) << "code " << code << " shares its picture";
        EXPECT_GE(unicode, 0x20u) << "code " << code << " would reach the terminal as a control";
        EXPECT_EQ(cp437::fromUnicode(unicode), code) << "code " << code;
    }
    EXPECT_EQ(cp437::toUnicode(0), U' ');
    EXPECT_EQ(cp437::fromUnicode(U' '), 32);
    // A character outside the table has no code rather than a substitute.
    EXPECT_EQ(cp437::fromUnicode(U'\u20AC'), std::nullopt);
}

TEST(Cp437, GlyphsAreTheUtf8OfTheTable) {
    const struct {
        std::uint8_t code;
        const char* utf8;
    } samples[] = {
        {0, " "},          {1, "\u263A"}, {0x1F, "\u25BC"}, {'A', "A"},      {0x7F, "\u2302"},
        {0x80, "\u00C7"},  {0x9E, "\u20A7"}, {0xB0, "\u2591"}, {0xC4, "\u2500"}, {0xDA, "\u250C"},
        {0xE0, "\u03B1"},  {0xF9, "\u2219"}, {0xFE, "\u25A0"}, {0xFF, "\u00A0"},
    };
    for (const auto& s : samples) EXPECT_EQ(cp437::glyph(s.code), s.utf8) << "code " << int(s.code);
}

TEST(Cp437, Utf8EncodesEveryLength) {
    std::string out;
    // One sample per UTF-8 length: U+0041 takes one byte, U+00E9 two, U+2500 three and U+1F600
    // four.
    for (char32_t c : {U'\x41', U'\u00E9', U'\u2500', U'\U0001F600'}) cp437::appendUtf8(out, c);
    EXPECT_EQ(out, "A\xc3\xa9\xe2\x94\x80\xf0\x9f\x98\x80");
}

}  // namespace
