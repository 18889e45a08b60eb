#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// Paper and type of the printers: 10 characters an inch (17.14 condensed),
// lines of 80, the head starting a quarter inch in from the left edge.
namespace paper {
constexpr double width = 8.5, height = 11.0;
constexpr double characterWidth = 0.1, condensedWidth = 1.0 / 17.14, characterHeight = 1.0 / 8;
constexpr double leftMargin = 0.25, lineWidth = 8.0;
// A printout that runs on past this many sheets is refused: no real one
// does, and each sheet costs memory and output.
constexpr int maxSheets = 1000;
// Different characters one sheet may hold; printing over the same place
// again with the same character and effects adds none.
constexpr std::size_t maxCharactersOnSheet = 100'000;
}  // namespace paper

// One character as the printer put it on the paper.
struct PrintedCharacter {
    double x = 0, y = 0;    // top left on its page, inches
    std::uint8_t code = 0;  // the code-page-437 character it shows
    bool bold = false, underline = false, doubleWidth = false, italics = false, condensed = false;

    // How wide it prints, inches.
    double width() const {
        return (condensed ? paper::condensedWidth : paper::characterWidth) * (doubleWidth ? 2 : 1);
    }
};

// One sheet of 8.5 x 11 inches.
struct PrintedPage {
    std::vector<PrintedCharacter> characters;
};

// Reads a printout as its bytes come, in pieces of any size, keeping only
// the sheet being printed: each sheet goes to `sheetDone` as soon as the
// paper has left it. Epson printouts start with ESC "0" (or ESC "@"),
// C.ITOH ones with ESC "B"; each printout of a file holding several starts
// a new sheet. Throws ConvertError for bytes that start no printout and for
// a printout past paper::maxSheets sheets or with too much on one sheet.
class PrintoutReader {
public:
    // Takes sheet `number` (from 1); returns false when no later sheet is
    // wanted, and the rest of the printout is then passed over.
    using SheetDone = std::function<bool(int number, const PrintedPage& sheet)>;

    explicit PrintoutReader(SheetDone sheetDone);
    ~PrintoutReader();
    PrintoutReader(const PrintoutReader&) = delete;
    PrintoutReader& operator=(const PrintoutReader&) = delete;

    void feed(std::string_view bytes);
    // The end of the bytes: hands over the last sheet.
    void finish();
    // The sheets handed over so far.
    int sheets() const;

    class Printer;

private:
    std::unique_ptr<Printer> printer_;
};

// Every sheet of the printout in `bytes`, for tests and small inputs.
std::vector<PrintedPage> readPrintout(std::string_view bytes);
