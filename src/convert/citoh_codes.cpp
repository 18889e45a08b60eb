#include "convert/citoh_codes.h"

#include <array>
#include <utility>

namespace citoh {
namespace {

using Pair = std::pair<std::uint8_t, std::uint8_t>;  // page code, code sent

// Box characters that the printout sends under a graphics-set code of the
// printer's own; every other code 170-219 goes with its own code.
constexpr std::array<Pair, 16> graphicCodes{{
    {179, 182}, {180, 178}, {187, 189}, {188, 191}, {191, 185}, {192, 186}, {193, 176}, {194, 177},
    {195, 179}, {196, 181}, {197, 175}, {200, 190}, {201, 188}, {217, 187}, {218, 184}, {219, 167},
}};

// Greek letters and signs 224-253 as the printout sends them in the symbol
// set; 0 where the printer has no such sign.
constexpr std::array<std::uint8_t, 30> symbolCodes{
    160, 161, 185, 175, 186, 177, 171, 162, 189, 167,  // 224 α ß Γ π Σ σ µ τ Φ Θ
    188, 163, 203, 180, 164, 187, 0,   196, 198, 199,  // 234 Ω δ ∞ φ ε ∩ ≡ ± ≥ ≤
    0,   0,   0,   200, 207, 0,   0,   190, 0,   209,  // 244 ⌠ ⌡ ÷ ≈ ° ∙ · √ ⁿ ²
};

}  // namespace

std::uint8_t graphicsCharacter(std::uint8_t sent) {
    // Where a code sent for a box character is also a page code sent as
    // itself (182 for │ and ╢), the printer prints the one it has: the box
    // character the table sends it for.
    for (const auto& [page, code] : graphicCodes)
        if (code == sent) return page;
    return sent;
}

std::optional<std::uint8_t> symbolCharacter(std::uint8_t sent) {
    if (sent == 0) return std::nullopt;
    for (std::size_t i = 0; i < symbolCodes.size(); ++i)
        if (symbolCodes[i] == sent) return static_cast<std::uint8_t>(224 + i);
    return sent;
}

}  // namespace citoh
