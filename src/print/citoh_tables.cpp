#include "print/citoh_tables.h"

#include <array>
#include <utility>

namespace {

// Page codes that the C.ITOH's graphics set holds under a code of its own.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 16> citohGraphicCodes{{
    // page  sent
    {179, 182},  // │ single vertical line
    {180, 178},  // ┤ single vertical with branch left
    {187, 189},  // ╗ double top-right corner
    {188, 191},  // ╝ double bottom-right corner
    {191, 185},  // ┐ single top-right corner
    {192, 186},  // └ single bottom-left corner
    {193, 176},  // ┴ single horizontal with branch up
    {194, 177},  // ┬ single horizontal with branch down
    {195, 179},  // ├ single vertical with branch right
    {196, 181},  // ─ single horizontal line
    {197, 175},  // ┼ single cross
    {200, 190},  // ╚ double bottom-left corner
    {201, 188},  // ╔ double top-left corner
    {217, 187},  // ┘ single bottom-right corner
    {218, 184},  // ┌ single top-left corner
    {219, 167},  // █ full block
}};

// The symbol-set code of page codes 224 to 253, in page-code order; 0 is
// sent for the signs the set lacks.
constexpr std::uint8_t firstSymbol = 224;
constexpr std::array<std::uint8_t, 30> citohSymbolCodes{
    160,  // 224 α alpha
    161,  // 225 ß sharp s / beta
    185,  // 226 Γ capital gamma
    175,  // 227 π pi
    186,  // 228 Σ capital sigma
    177,  // 229 σ sigma
    171,  // 230 µ mu
    162,  // 231 τ tau
    189,  // 232 Φ capital phi
    167,  // 233 Θ capital theta
    188,  // 234 Ω capital omega
    163,  // 235 δ delta
    203,  // 236 ∞ infinity
    180,  // 237 φ phi
    164,  // 238 ε epsilon
    187,  // 239 ∩ intersection
    0,    // 240 ≡ identical to
    196,  // 241 ± plus-minus
    198,  // 242 ≥ greater or equal
    199,  // 243 ≤ less or equal
    0,    // 244 ⌠ upper integral half
    0,    // 245 ⌡ lower integral half
    0,    // 246 ÷ division sign
    200,  // 247 ≈ almost equal
    207,  // 248 ° degree
    0,    // 249 ∙ bullet operator
    0,    // 250 · middle dot
    190,  // 251 √ square root
    0,    // 252 ⁿ superscript n
    209,  // 253 ² superscript two
};

}  // namespace

std::uint8_t citohGraphicCode(std::uint8_t pageCode) {
    for (const auto& [page, sent] : citohGraphicCodes)
        if (page == pageCode) return sent;
    return pageCode;
}

std::uint8_t citohSymbolCode(std::uint8_t pageCode) {
    return citohSymbolCodes.at(static_cast<std::size_t>(pageCode - firstSymbol));
}
