#include "convert/citoh_codes.h"

#include "print/citoh_tables.h"  // the printout's own tables, read backwards

namespace citoh {

std::uint8_t graphicsCharacter(std::uint8_t sent) {
    // Where a code sent for a box character is also a page code sent as
    // itself (182 for │ and ╢), the printer prints the one it has: the box
    // character the table sends it for.
    for (int page = 170; page <= 219; ++page) {
        const auto code = static_cast<std::uint8_t>(page);
        if (code != sent && citohGraphicCode(code) == sent) return code;
    }
    return sent;
}

std::optional<std::uint8_t> symbolCharacter(std::uint8_t sent) {
    if (sent == 0) return std::nullopt;
    for (int page = 224; page <= 253; ++page)
        if (citohSymbolCode(static_cast<std::uint8_t>(page)) == sent) return static_cast<std::uint8_t>(page);
    return sent;
}

}  // namespace citoh
