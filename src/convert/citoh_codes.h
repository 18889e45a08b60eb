#pragma once
#include <cstdint>
#include <optional>

// The C.ITOH's graphics and symbol sets read back: the page character that a
// code sent in the set prints.
namespace citoh {

// The page code printed for `sent` in the graphics set.
std::uint8_t graphicsCharacter(std::uint8_t sent);
// The page code printed for `sent` in the symbol set; none for code 0,
// which prints nothing.
std::optional<std::uint8_t> symbolCharacter(std::uint8_t sent);

}  // namespace citoh
