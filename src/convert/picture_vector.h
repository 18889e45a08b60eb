#pragma once
#include <string>

#include "convert/picture_png.h"

// The sheet a picture PDF is put on for printing; `none` makes the page the
// picture's own size.
enum class Paper { none, letter, a4 };

// The picture as a one-page PDF drawn as vectors: lines, blocks and shades
// as shapes that join across cells, every other glyph as DejaVu Sans Mono
// text. On a sheet of `paper` the picture is centred, made smaller where it
// would not fit inside half-inch margins. Throws ConvertError.
std::string picturePdf(const Document& page, const PictureLook& look, Paper paper = Paper::none);

// The same drawing as an SVG image of the picture's own size.
// Throws ConvertError.
std::string pictureSvg(const Document& page, const PictureLook& look);
