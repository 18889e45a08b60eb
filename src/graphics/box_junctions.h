#pragma once
#include <cstdint>
#include <optional>

#include "graphics/line_stroke.h"

// The box-drawing characters of the code page (179 to 218) as their four
// arms, and back: the table that line drawing and the block's line
// conversion work from.

Direction opposite(Direction direction);

// The arms of a box-drawing character; none for any other code.
std::optional<Arms> armsOf(std::uint8_t code);

// The character that shows `arms`. Where the code page has none:
// - a single arm alone shows as the straight line through the cell
//   (a lone arm up in single is 179 │);
// - two opposite arms of different styles both show double (single up with
//   double down is 186 ║);
// - no arms at all is a blank.
std::uint8_t boxCharacter(const Arms& arms);
