#pragma once
#include <cstdint>

// What the C.ITOH is sent for a page code of its graphics set (170-219):
// the printer's own code for it, or the page code where it has none.
std::uint8_t citohGraphicCode(std::uint8_t pageCode);
// What the C.ITOH is sent in its symbol set for a page code 224-253.
std::uint8_t citohSymbolCode(std::uint8_t pageCode);
