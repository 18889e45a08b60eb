#include "convert/picture_png.h"

#include <ansilove.h>
#include <sys/mman.h>

#include <vector>

#include "convert/convert_error.h"

namespace {

std::uint8_t fontNumber(const std::string& font) {
    if (font == "80x50") return ANSILOVE_FONT_CP437_80x50;
    if (font == "terminus") return ANSILOVE_FONT_TERMINUS;
    return ANSILOVE_FONT_CP437;
}

// Owns a libansilove context whose input is our own buffer, not a mapped file.
class AnsiloveRun {
public:
    AnsiloveRun() { ansilove_init(&ctx_, &options_); }
    ~AnsiloveRun() {
        ctx_.buffer = static_cast<std::uint8_t*>(MAP_FAILED);  // not mapped by the library: not for it to unmap
        ansilove_clean(&ctx_);
    }
    AnsiloveRun(const AnsiloveRun&) = delete;
    AnsiloveRun& operator=(const AnsiloveRun&) = delete;

    ansilove_ctx ctx_{};
    ansilove_options options_{};
};

}  // namespace

std::string picturePng(const Document& page, const PictureLook& look, const std::string& font, int scale) {
    const CellArea area = imageArea(page, look.full);
    // Character and attribute pairs, row after row: every code is a cell, so
    // none is taken for a control code. Attribute 0x07 is light grey on
    // black; 0xF0 black on bright white (a bright background needs iCE colours).
    const std::uint8_t attribute = look.light ? 0xF0 : 0x07;
    std::vector<std::uint8_t> cells;
    for (int n = area.firstLine; n <= area.lastLine; ++n)
        for (int k = area.firstColumn; k <= area.lastColumn; ++k) {
            cells.push_back(page.at(n, k));
            cells.push_back(attribute);
        }
    AnsiloveRun run;
    run.ctx_.buffer = cells.data();
    run.ctx_.length = cells.size();
    run.options_.columns = static_cast<std::int16_t>(area.columns());
    run.options_.bits = 9;
    run.options_.font = fontNumber(font);
    run.options_.icecolors = look.light;
    run.options_.scale_factor = static_cast<std::uint8_t>(scale > 1 ? scale : 0);
    if (ansilove_binary(&run.ctx_, &run.options_) != 0 || !run.ctx_.png.buffer)
        throw ConvertError(std::string("cannot draw the picture: ") + ansilove_error(&run.ctx_));
    return std::string(reinterpret_cast<const char*>(run.ctx_.png.buffer), static_cast<std::size_t>(run.ctx_.png.length));
}
