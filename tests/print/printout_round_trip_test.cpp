// A C.ITOH printout read back by the converter's printer model prints the
// page it came from: the two sides agree on every code and effect.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "convert/printout.h"
#include "print/citoh_tables.h"
#include "support/session.h"

namespace {

// The page characters of the C.ITOH sets that print nothing: their symbol-set code is 0.
bool printsNothing(int code) {
    for (int blank : {240, 244, 245, 246, 249, 250, 252})
        if (code == blank) return true;
    return false;
}

// Page codes of the graphics range sent under their own code where the
// printer's set holds another box character: they print as that one.
bool printsAsAnother(int code) {
    if (code < 170 || code > 219 || citohGraphicCode(static_cast<std::uint8_t>(code)) != code) return false;
    for (int other = 170; other <= 219; ++other)
        if (other != code && citohGraphicCode(static_cast<std::uint8_t>(other)) == code) return true;
    return false;
}

TEST(PrintoutRoundTrip, TheConverterReadsBackEveryCharacterAndEffect) {
    Session s;
    s.enter();
    // Codes 39 to 255: no control codes, no markers. A sign the symbol set
    // lacks sends 0, which does not move the head; from 240 on each code
    // has a line of its own, so that one does not shift the others.
    auto place = [](int code) {
        if (code >= 240) return std::pair{10 + code - 240, 1};
        const int index = code - 39;
        return std::pair{2 + index / 80, 1 + index % 80};
    };
    for (int code = 39; code <= 255; ++code) {
        const auto [line, column] = place(code);
        s.ed.document.set(line, column, static_cast<std::uint8_t>(code));
    }
    s.put(1, 1, "#Total# %u% ##");
    s.press("C-p \"c\"");

    const std::vector<PrintedPage> pages = readPrintout(s.printer.bytes);
    ASSERT_FALSE(pages.empty());
    std::map<std::pair<int, int>, PrintedCharacter> printed;  // (line, column)
    for (const PrintedCharacter& c : pages[0].characters) {
        const int column = static_cast<int>(std::lround((c.x - paper::leftMargin) / paper::characterWidth)) + 1;
        const int line = static_cast<int>(std::lround(c.y / paper::characterHeight)) + 1;
        if (c.code != ' ') printed[{line, column}] = c;
    }
    const int top = printed.begin()->first.first;  // the line the paper starts at
    auto at = [&](int line, int column) -> const PrintedCharacter* {
        auto it = printed.find({top + line - 1, column});
        return it == printed.end() ? nullptr : &it->second;
    };
    for (int code = 39; code <= 255; ++code) {
        const auto [line, column] = place(code);
        const PrintedCharacter* c = at(line, column);
        if (printsNothing(code)) {
            EXPECT_EQ(c, nullptr) << "code " << code;
            continue;
        }
        ASSERT_NE(c, nullptr) << "code " << code;
        if (!printsAsAnother(code)) {
            EXPECT_EQ(c->code, code);
        }
    }
    // "#Total# %u% ##": Total in bold, u underlined, the doubled marker a "#".
    ASSERT_NE(at(1, 2), nullptr);
    EXPECT_EQ(at(1, 2)->code, 'T');
    EXPECT_TRUE(at(1, 2)->bold);
    EXPECT_FALSE(at(1, 10)->bold);
    EXPECT_TRUE(at(1, 10)->underline);
    EXPECT_EQ(at(1, 14)->code, '#');
    EXPECT_EQ(at(1, 13), nullptr);
}

}  // namespace
