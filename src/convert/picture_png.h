#pragma once
#include <string>

#include "convert/picture_area.h"

// How a picture is drawn as an image.
struct PictureLook {
    bool full = false;   // the whole page instead of the used area
    bool light = false;  // black on white instead of light grey on black
};

// The picture as a PNG in the PC's own font, 9 x 16 pixels a cell (80x25
// and terminus; 80x50 is 9 x 8), the line characters joined across cells as
// on the PC screen. Throws ConvertError.
std::string picturePng(const Document& page, const PictureLook& look, const std::string& font, int scale);
