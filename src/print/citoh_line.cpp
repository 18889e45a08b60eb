#include "print/citoh_line.h"

#include <string>

#include "print/citoh_tables.h"
#include "print/effect_markers.h"

namespace {

// One character in another of the printer's character sets: ESC, the set's
// selector, the code, then ESC "$" back to the ordinary set.
std::string wrapped(char selector, std::uint8_t code) {
    return std::string{'\x1b', selector, static_cast<char>(code), '\x1b', '$'};
}

}  // namespace

void sendCitohLine(Printer& printer, PrintEffects& effects, const Line& line) {
    for (int column = 1; column <= Document::lineLength; ++column) {
        const std::uint8_t code = line[static_cast<std::size_t>(column - 1)];
        if (isEffectMarker(code)) {
            if (printEffectMarker(printer, effects, line, column)) ++column;
        } else if (code >= 170 && code <= 219) {
            printer.printerWrite(wrapped('#', citohGraphicCode(code)));
        } else if (code >= 224 && code <= 253) {
            printer.printerWrite(wrapped('&', citohSymbolCode(code)));
        } else {
            printer.printerWrite(std::string(1, static_cast<char>(code)));
        }
    }
}
