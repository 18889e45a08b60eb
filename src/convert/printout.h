#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// One character as the printer put it on the paper.
struct PrintedCharacter {
    double x = 0, y = 0;    // top left on its page, inches
    std::uint8_t code = 0;  // the code-page-437 character it shows
    bool bold = false, underline = false, doubleWidth = false, italics = false;
};

// One sheet of 8.5 x 11 inches.
struct PrintedPage {
    std::vector<PrintedCharacter> characters;
};

// Paper and type of the printers: 10 characters an inch, lines of 80, the
// head starting a quarter inch in from the left edge.
namespace paper {
constexpr double width = 8.5, height = 11.0;
constexpr double characterWidth = 0.1, characterHeight = 1.0 / 8;
constexpr double leftMargin = 0.25, lineWidth = 8.0;
}  // namespace paper

// The pages a printer fed with `bytes` would print: Epson printouts start
// with ESC "0", C.ITOH ones with ESC "B"; each printout of a file holding
// several starts a new sheet. Throws ConvertError for bytes that start no
// printout.
std::vector<PrintedPage> readPrintout(std::string_view bytes);
