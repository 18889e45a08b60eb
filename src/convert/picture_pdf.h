#pragma once
#include <string>

#include "convert/picture_png.h"

// The picture as a one-page PDF drawn as vectors: lines, blocks and shades
// as shapes that join across cells, every other glyph as DejaVu Sans Mono
// text. Throws ConvertError.
std::string picturePdf(const Document& page, const PictureLook& look);
