#include "convert/printout.h"

#include <algorithm>
#include <cmath>

#include "convert/citoh_codes.h"
#include "convert/convert_error.h"

namespace {

constexpr std::uint8_t ESC = 27, LF = 10, FF = 12, CR = 13, SO = 14, SI = 15;

enum class Kind { epson, citoh };
enum class CharacterSet { ordinary, graphics, symbol };

// The printer's head, paper and modes as the bytes set them.
class Printer {
public:
    std::vector<PrintedPage> pages;

    void feed(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const std::uint8_t b = static_cast<std::uint8_t>(bytes[i]);
            if (b == ESC && i + 1 < bytes.size() && command(bytes, i)) continue;
            if (b == CR) {
                x_ = 0;
            } else if (b == LF) {
                // Line ends come as CR LF or as LF alone: either way the
                // next line starts at the left.
                newLine();
            } else if (b == FF) {
                y_ = (sheetOf(y_) + 1) * paper::height;
                x_ = 0;
            } else if (kind_ == Kind::citoh && (b == SO || b == SI)) {
                doubleWidth_ = b == SO;
            } else {
                print(b);
            }
        }
    }

private:
    // Carries out the command at bytes[i] (an ESC); false when the printer
    // knows none there and prints the ESC as a character.
    bool command(std::string_view bytes, std::size_t& i) {
        const char c = bytes[i + 1];
        std::size_t length = 2;
        switch (c) {
        case '0': open(Kind::epson, 1.0 / 8); break;
        case 'B': open(Kind::citoh, 1.0 / 8); break;
        case '1': spacing_ = 7.0 / 72; closed_ = true; break;
        case 'A': spacing_ = 1.0 / 6; closed_ = true; break;
        default:
            if (kind_ != Kind::citoh) return false;
            if (c == '#') set_ = CharacterSet::graphics;
            else if (c == '&') set_ = CharacterSet::symbol;
            else if (c == '$') set_ = CharacterSet::ordinary;
            else if (c == '!' || c == '"') bold_ = c == '!';
            else if (c == 'X' || c == 'Y') underline_ = c == 'X';
            else if (c == 'i' && i + 2 < bytes.size() && (bytes[i + 2] == '1' || bytes[i + 2] == '0')) {
                italics_ = bytes[i + 2] == '1';
                length = 3;
            } else return false;
        }
        i += length - 1;
        return true;
    }

    // An opening code: a printout after one that printed or closed starts
    // on a sheet of its own.
    void open(Kind kind, double spacing) {
        if (started_ && (printed_ || closed_)) {
            y_ = nextSheet();
            x_ = 0;
            printed_ = closed_ = false;
        }
        if (!started_) pageAt(0);
        started_ = true;
        kind_ = kind;
        spacing_ = spacing;
        set_ = CharacterSet::ordinary;
    }

    void print(std::uint8_t byte) {
        std::optional<std::uint8_t> code = byte;
        if (set_ == CharacterSet::graphics) code = citoh::graphicsCharacter(byte);
        else if (set_ == CharacterSet::symbol) code = citoh::symbolCharacter(byte);
        if (!code) return;
        const bool wide = kind_ == Kind::citoh && doubleWidth_;
        const bool effects = kind_ == Kind::citoh;
        const double width = paper::characterWidth * (wide ? 2 : 1);
        // A line longer than the carriage goes on at the left of the next.
        if (x_ + width > paper::lineWidth + 1e-9) newLine();
        const int sheet = sheetOf(y_);
        pageAt(sheet).characters.push_back({paper::leftMargin + x_, y_ - sheet * paper::height, *code,
                                            effects && bold_, effects && underline_, wide, effects && italics_});
        x_ += width;
        printed_ = true;
    }

    void newLine() {
        y_ += spacing_;
        x_ = 0;
    }

    static int sheetOf(double y) { return static_cast<int>(std::floor((y + 1e-9) / paper::height)); }
    // The top of the first sheet that nothing is printed on, at or below the head.
    double nextSheet() const {
        const double head = std::ceil((y_ - 1e-9) / paper::height);
        return std::max(static_cast<double>(pages.size()), head) * paper::height;
    }

    PrintedPage& pageAt(int sheet) {
        while (static_cast<int>(pages.size()) <= sheet) pages.emplace_back();
        return pages[static_cast<std::size_t>(sheet)];
    }

    Kind kind_ = Kind::epson;
    CharacterSet set_ = CharacterSet::ordinary;
    double x_ = 0, y_ = 0;         // head from the left of the line, paper from the top of sheet 1; inches
    double spacing_ = 1.0 / 6;     // the printer's own line spacing until told otherwise
    bool started_ = false, printed_ = false, closed_ = false;
    bool bold_ = false, underline_ = false, doubleWidth_ = false, italics_ = false;
};

}  // namespace

std::vector<PrintedPage> readPrintout(std::string_view bytes) {
    if (bytes.size() < 2 || bytes[0] != ESC || (bytes[1] != '0' && bytes[1] != 'B'))
        throw ConvertError("not a printout: it starts with neither ESC \"0\" (Epson) nor ESC \"B\" (C.ITOH)");
    Printer printer;
    printer.feed(bytes);
    return printer.pages;
}
