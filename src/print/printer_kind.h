#pragma once
#include <string_view>

// The kind of printer a printout is made for, chosen at each printout.
enum class PrinterKind {
    Epson,  // Epson and IBM compatibles: every page code goes out unchanged
    Citoh,  // C.ITOH: character sets translated, effect markers interpreted
};

// The codes around a printout: both set the line spacing.
struct PrinterCodes {
    std::string_view opening;  // before the first line
    std::string_view closing;  // after the last line
};

constexpr PrinterCodes printerCodes(PrinterKind kind) {
    switch (kind) {
    case PrinterKind::Epson: return {"\x1b" "0", "\x1b" "1"};  // 1/8 inch, then 7/72 inch
    case PrinterKind::Citoh: break;
    }
    return {"\x1b" "B", "\x1b" "A"};  // 1/8 inch, then 1/6 inch
}
