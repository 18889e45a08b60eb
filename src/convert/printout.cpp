#include "convert/printout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_set>

#include "convert/citoh_codes.h"
#include "convert/convert_error.h"

namespace {

constexpr std::uint8_t NUL = 0, BS = 8, HT = 9, ESC = 27, LF = 10, FF = 12, CR = 13, SO = 14, SI = 15, DC2 = 18,
                       DC4 = 20;
// The Epson's own tab stops: every 8 columns.
constexpr double tabWidth = 8 * paper::characterWidth;

enum class Kind { epson, citoh };
enum class CharacterSet { ordinary, graphics, symbol };

// Bytes a command takes, or none where the bytes at hand end before it
// does (more are to come).
using Length = std::optional<std::size_t>;

// A little-endian count of two bytes.
std::size_t count16(std::string_view b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) + 256u * static_cast<std::uint8_t>(b[at + 1]);
}

// The lengths of the Epson ESC/P commands that draw nothing a picture shows
// (pitch, margins, tabs, character tables, graphics): a command letter and
// how many parameter bytes follow it. Commands with data after their
// parameters are measured in epsonSkip.
struct SkippedCommand {
    char letter;
    std::uint8_t parameters;
};
constexpr SkippedCommand epsonSkipped[] = {
    {' ', 1}, {'$', 2}, {'%', 1}, {'+', 1}, {'/', 1}, {'6', 0}, {'7', 0}, {'8', 0}, {'9', 0}, {':', 3},
    {'<', 0}, {'=', 0}, {'>', 0}, {'?', 2}, {'I', 1}, {'M', 0}, {'N', 1}, {'O', 0}, {'P', 0}, {'Q', 1},
    {'R', 1}, {'S', 1}, {'T', 0}, {'U', 1}, {'\\', 2}, {'a', 1}, {'e', 2}, {'f', 2}, {'g', 0}, {'i', 1},
    {'j', 1}, {'k', 1}, {'l', 1}, {'p', 1}, {'q', 1}, {'r', 1}, {'s', 1}, {'t', 1}, {'w', 1}, {'x', 1},
    {'#', 0}, {'\x19', 1},
};

}  // namespace

// The printer's head, paper and modes as the bytes set them.
class PrintoutReader::Printer {
public:
    explicit Printer(SheetDone sheetDone) : sheetDone_(std::move(sheetDone)) {}

    void feed(std::string_view bytes) {
        if (stopped_) return;
        pending_.append(bytes);
        std::size_t i = 0;
        if (!started_ && !checkStart()) return;
        while (i < pending_.size() && !stopped_) {
            const std::size_t used = step(pending_, i);
            if (used == 0) break;  // a command that goes on in the next bytes
            i += used;
        }
        pending_.erase(0, stopped_ ? pending_.size() : i);
    }

    void finish() {
        if (!started_ && !stopped_) throw notAPrintout();
        // A command cut off by the end of the bytes prints nothing.
        if (started_ && !stopped_) handOver();
    }

    int sheets() const { return handedOver_; }

private:
    static ConvertError notAPrintout() {
        return ConvertError(
            "not a printout: it starts with neither ESC \"0\" or ESC \"@\" (Epson) nor ESC \"B\" (C.ITOH)");
    }

    // Whether the bytes so far start a printout; throws when they cannot.
    bool checkStart() {
        if (pending_.size() < 2) return false;
        const char c = pending_[1];
        if (static_cast<std::uint8_t>(pending_[0]) != ESC || (c != '0' && c != 'B' && c != '@')) throw notAPrintout();
        return true;
    }

    // Carries out the byte (or command) at b[i]; returns how many bytes it took.
    std::size_t step(std::string_view b, std::size_t i) {
        if (skip_ > 0) {
            const std::size_t n = std::min(skip_, b.size() - i);
            skip_ -= n;
            return n;
        }
        if (skipToNul_) {
            const std::size_t nul = b.find(static_cast<char>(NUL), i);
            if (nul == std::string_view::npos) return b.size() - i;
            skipToNul_ = false;
            return nul - i + 1;
        }
        const std::uint8_t byte = static_cast<std::uint8_t>(b[i]);
        if (byte == ESC) {
            if (i + 1 >= b.size()) return 0;
            const Length length = kind_ == Kind::citoh ? citohCommand(b, i) : epsonCommand(b, i);
            if (!length) return 0;
            if (*length > 0) return *length;
            print(byte);  // no command: the ESC prints as its glyph
            return 1;
        }
        if (byte == CR) {
            x_ = 0;
        } else if (byte == LF) {
            // Line ends come as CR LF or as LF alone: either way the next
            // line starts at the left.
            newLine();
        } else if (byte == FF) {
            y_ = std::floor((y_ + 1e-9) / paper::height + 1) * paper::height;
            x_ = 0;
            effects().lineWide = false;
        } else if (kind_ == Kind::citoh && (byte == SO || byte == SI)) {
            effects().wide = byte == SO;
        } else if (kind_ == Kind::epson && (byte == SO || byte == DC4)) {
            effects().lineWide = byte == SO;  // double width to the end of the line
        } else if (kind_ == Kind::epson && (byte == SI || byte == DC2)) {
            effects().condensed = byte == SI;
        } else if (kind_ == Kind::epson && byte == HT) {
            x_ = std::min(paper::lineWidth, (std::floor((x_ + 1e-9) / tabWidth) + 1) * tabWidth);
        } else if (kind_ == Kind::epson && byte == BS) {
            // Back by one character of the type in use, to print over it.
            PrintedCharacter type;
            type.doubleWidth = effects().wide || effects().lineWide;
            type.condensed = effects().condensed;
            x_ = std::max(0.0, x_ - type.width());
        } else {
            print(byte);
        }
        return 1;
    }

    // The commands every printout knows: the editor's opening and closing codes.
    Length commonCommand(char c) {
        switch (c) {
        case '0': open(Kind::epson, 1.0 / 8); return 2;
        case 'B': open(Kind::citoh, 1.0 / 8); return 2;
        case '1':
            spacing_ = 7.0 / 72;
            closed_ = true;
            return 2;
        default: return 0;
        }
    }

    // The C.ITOH's commands; 0 where it knows none and prints the ESC.
    Length citohCommand(std::string_view b, std::size_t i) {
        const char c = b[i + 1];
        if (const Length common = commonCommand(c); *common > 0) return common;
        switch (c) {
        case 'A':
            spacing_ = 1.0 / 6;
            closed_ = true;
            return 2;
        case '#': set_ = CharacterSet::graphics; return 2;
        case '&': set_ = CharacterSet::symbol; return 2;
        case '$': set_ = CharacterSet::ordinary; return 2;
        case '!': case '"': effects().bold = c == '!'; return 2;
        case 'X': case 'Y': effects().underline = c == 'X'; return 2;
        case 'i':
            if (i + 2 >= b.size()) return std::nullopt;
            if (b[i + 2] != '1' && b[i + 2] != '0') return 0;
            effects().italics = b[i + 2] == '1';
            return 3;
        default: return 0;
        }
    }

    // The Epson ESC/P commands: the effects a printout shows are carried
    // out, every other command is passed over by its length.
    Length epsonCommand(std::string_view b, std::size_t i) {
        const char c = b[i + 1];
        if (const Length common = commonCommand(c); *common > 0) return common;
        const std::size_t have = b.size() - i;
        // The command's parameter bytes, once they are all there.
        auto parameters = [&](std::size_t n) { return have >= 2 + n; };
        auto on = [](char n) { return n == 1 || n == '1'; };
        auto off = [](char n) { return n == 0 || n == '0'; };
        switch (c) {
        case 'E': case 'F': effects().bold = c == 'E'; return 2;
        case 'G': case 'H': effects().doubleStrike = c == 'G'; return 2;
        case '4': case '5': effects().italics = c == '4'; return 2;
        case SO: effects().lineWide = true; return 2;
        case SI: effects().condensed = true; return 2;
        case '2': spacing_ = 1.0 / 6; return 2;
        case '@':
            if (!started_) open(Kind::epson, 1.0 / 6);
            effects() = Effects{};
            spacing_ = 1.0 / 6;
            return 2;
        default: break;
        }
        if (!parameters(1)) return std::nullopt;
        const char n = b[i + 2];
        const auto u = static_cast<std::uint8_t>(n);
        switch (c) {
        case '-':
            if (on(n) || off(n)) effects().underline = on(n);
            return 3;
        case 'W':
            if (on(n) || off(n)) effects().wide = on(n);
            return 3;
        case '!':  // the master select: every effect at once
            effects().condensed = u & 4;
            effects().bold = u & 8;
            effects().doubleStrike = u & 16;
            effects().wide = u & 32;
            effects().italics = u & 64;
            effects().underline = u & 128;
            return 3;
        case 'A': spacing_ = u / 72.0; return 3;
        case '3': spacing_ = u / 216.0; return 3;
        case 'J': y_ += u / 216.0; return 3;
        case 'C': return u == 0 ? (parameters(2) ? Length(4) : std::nullopt) : Length(3);  // page length
        case 'B': case 'D': case 'b':  // tab stops: a list ended by NUL
            skipToNul_ = true;
            return 2;
        default: break;
        }
        return epsonSkip(b, i);
    }

    // Passes over an Epson command that prints nothing the picture shows,
    // with the data that follows it; an unknown one is ESC and its letter.
    Length epsonSkip(std::string_view b, std::size_t i) {
        const char c = b[i + 1];
        const std::size_t have = b.size() - i;
        for (const SkippedCommand& s : epsonSkipped)
            if (s.letter == c) return have >= 2u + s.parameters ? Length(2u + s.parameters) : std::nullopt;
        // Graphics and downloads: a header with a count of the data bytes after it.
        auto withData = [&](std::size_t header, std::size_t data) -> Length {
            skip_ = data;
            return header;
        };
        switch (c) {
        case 'K': case 'L': case 'Y': case 'Z':  // bit images: nL nH, then one byte a column
            if (have < 4) return std::nullopt;
            return withData(4, count16(b, i + 2));
        case '*': {  // bit image of density m: nL nH, then 1, 3 or 6 bytes a column
            if (have < 5) return std::nullopt;
            const auto m = static_cast<std::uint8_t>(b[i + 2]);
            const std::size_t perColumn = m >= 64 ? 6 : m >= 32 ? 3 : 1;
            return withData(5, count16(b, i + 3) * perColumn);
        }
        case '^':  // 9-pin graphics: m nL nH, then two bytes a column
            if (have < 5) return std::nullopt;
            return withData(5, 2 * count16(b, i + 3));
        case '(':  // extended commands: a letter, nL nH, then that many bytes
            if (have < 5) return std::nullopt;
            return withData(5, count16(b, i + 3));
        case '.': {  // raster graphics: c v h m nL nH, then m rows of (n + 7) / 8 bytes when not compressed
            if (have < 8) return std::nullopt;
            const auto compressed = static_cast<std::uint8_t>(b[i + 2]);
            const std::size_t rows = static_cast<std::uint8_t>(b[i + 5]);
            return withData(8, compressed == 0 ? rows * ((count16(b, i + 6) + 7) / 8) : 0);
        }
        case '&':  // user-defined characters: NUL n m, then character data of printer-dependent form
            if (have < 5) return std::nullopt;
            return 5;
        default: return 2;
        }
    }

    // An opening code: a printout after one that printed or closed starts
    // on a sheet of its own.
    void open(Kind kind, double spacing) {
        if (started_ && (printed_ || closed_)) {
            const double below = std::ceil((y_ - 1e-9) / paper::height);
            y_ = std::max(static_cast<double>(sheetIndex_ + 1), below) * paper::height;
            x_ = 0;
            printed_ = closed_ = false;
        }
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
        PrintedCharacter c;
        c.code = *code;
        const Effects& e = effects();
        c.bold = e.bold || e.doubleStrike;
        c.underline = e.underline;
        c.doubleWidth = e.wide || e.lineWide;
        c.italics = e.italics;
        c.condensed = e.condensed;
        // A line longer than the carriage goes on at the left of the next.
        if (x_ + c.width() > paper::lineWidth + 1e-9) newLine();
        reachSheet();
        if (stopped_) return;
        c.x = paper::leftMargin + x_;
        c.y = y_ - sheetIndex_ * paper::height;
        x_ += c.width();
        printed_ = true;
        // The same character printed over itself adds nothing to draw.
        const std::uint64_t effects =
            c.bold | c.underline << 1 | c.doubleWidth << 2 | c.italics << 3 | c.condensed << 4;
        const std::uint64_t key = static_cast<std::uint64_t>(std::lround(c.x * 1000)) |
                                  static_cast<std::uint64_t>(std::lround(c.y * 1000)) << 16 |
                                  static_cast<std::uint64_t>(c.code) << 32 | effects << 40;
        if (!placed_.insert(key).second) return;
        if (sheet_.characters.size() >= paper::maxCharactersOnSheet)
            throw ConvertError("sheet " + std::to_string(sheetIndex_ + 1) + " has more than " +
                               std::to_string(paper::maxCharactersOnSheet) +
                               " different characters printed on it: too much to draw");
        sheet_.characters.push_back(c);
    }

    void newLine() {
        y_ += spacing_;
        x_ = 0;
        effects().lineWide = false;  // SO's double width lasts one line
    }

    // Makes the sheet under the head the one being printed: the sheets the
    // paper has left are handed over, blank ones included.
    void reachSheet() {
        const int under = static_cast<int>(std::min(std::floor((y_ + 1e-9) / paper::height), 1e9));
        while (sheetIndex_ < under && !stopped_) {
            handOver();
            if (++sheetIndex_ >= paper::maxSheets)
                throw ConvertError("the printout runs on past " + std::to_string(paper::maxSheets) +
                                   " sheets, more than the converter draws");
        }
    }

    void handOver() {
        ++handedOver_;
        if (!sheetDone_(sheetIndex_ + 1, sheet_)) stopped_ = true;
        sheet_.characters.clear();
        placed_.clear();
    }

    SheetDone sheetDone_;
    std::string pending_;              // bytes of a command that goes on in the next piece
    std::size_t skip_ = 0;             // data bytes of a command still to pass over
    bool skipToNul_ = false;           // passing over a list that a NUL ends
    PrintedPage sheet_;                // the sheet being printed
    std::unordered_set<std::uint64_t> placed_;  // its characters' places, codes and effects
    int sheetIndex_ = 0, handedOver_ = 0;
    bool stopped_ = false;

    Kind kind_ = Kind::epson;
    CharacterSet set_ = CharacterSet::ordinary;
    double x_ = 0, y_ = 0;         // head from the left of the line, paper from the top of sheet 1; inches
    double spacing_ = 1.0 / 6;     // the printer's own line spacing until told otherwise
    bool started_ = false, printed_ = false, closed_ = false;
    // The effects each kind of printer is set to: a printer keeps its own
    // across printouts, and the other kind's codes never reach it.
    struct Effects {
        bool bold = false, doubleStrike = false, underline = false, italics = false;
        bool wide = false;      // double width until switched off
        bool lineWide = false;  // double width to the end of the line (the Epson's SO)
        bool condensed = false;
    };
    Effects effectsOf_[2];  // Epson, C.ITOH
    Effects& effects() { return effectsOf_[kind_ == Kind::citoh ? 1 : 0]; }
};

PrintoutReader::PrintoutReader(SheetDone sheetDone) : printer_(std::make_unique<Printer>(std::move(sheetDone))) {}
PrintoutReader::~PrintoutReader() = default;
void PrintoutReader::feed(std::string_view bytes) { printer_->feed(bytes); }
void PrintoutReader::finish() { printer_->finish(); }
int PrintoutReader::sheets() const { return printer_->sheets(); }

std::vector<PrintedPage> readPrintout(std::string_view bytes) {
    std::vector<PrintedPage> pages;
    PrintoutReader reader([&](int, const PrintedPage& sheet) {
        pages.push_back(sheet);
        return true;
    });
    reader.feed(bytes);
    reader.finish();
    return pages;
}
