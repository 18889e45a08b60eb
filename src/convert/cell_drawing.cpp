#include "convert/cell_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "graphics/box_junctions.h"  // the line characters' arms, as the editor draws them
#include "platform/cp437.h"

namespace {

// The arm across `a` on the side of a rail offset: left or up below zero.
Direction across(Direction a, double offset) {
    using enum Direction;
    const bool vertical = a == up || a == down;
    if (offset < 0) return vertical ? left : up;
    return vertical ? right : down;
}

// Adds the line characters' rails: each arm's rail (two for a double arm)
// runs from the cell's edge to where it meets the arms across it, and on
// through the middle where the opposite arm goes on.
void addLines(cairo_t* cr, const Arms& arms, const CellBox& c, double t, double g) {
    // 0 none, 1 single, 2 double.
    auto weight = [&](Direction a) { return static_cast<int>(arms[a]); };
    using enum Direction;
    const double cx = c.x + c.width / 2, cy = c.y + c.height / 2;
    for (Direction a : {up, down, left, right}) {
        const int w = weight(a);
        if (w == 0) continue;
        const bool vertical = a == up || a == down;
        const int sideA = weight(across(a, -1)), sideB = weight(across(a, 1));
        std::vector<double> offsets = w == 2 ? std::vector<double>{-g, g} : std::vector<double>{0};
        for (double o : offsets) {
            // s: how far from the middle, towards this arm's edge, the rail stops.
            double s = 0;
            if (w == 2) {
                if (weight(across(a, o)) == 2) s = g;  // meets the near rail of a double arm across
                else if (weight(opposite(a)) > 0) s = 0;
                else s = (sideA == 2 || sideB == 2) ? -g : 0;  // turns into the far rail
            } else if (weight(opposite(a)) == 0) {
                if (sideA > 0 && sideB > 0) s = (sideA == 2) ? g : 0;  // ends at a line that goes through
                else s = (sideA == 2 || sideB == 2) ? -g : 0;
            }
            const double inner = s - t / 2, outer = vertical ? c.height / 2 : c.width / 2;
            if (vertical) {
                const double y0 = a == up ? cy - outer : cy + inner;
                cairo_rectangle(cr, cx + o - t / 2, y0, t, outer - inner);
            } else {
                const double x0 = a == left ? cx - outer : cx + inner;
                cairo_rectangle(cr, x0, cy + o - t / 2, outer - inner, t);
            }
        }
    }
}

// The three shades as squares of a checked pattern; each cell holds an even
// number of squares each way, so the pattern runs on across cells.
void addShade(cairo_t* cr, std::uint8_t code, const CellBox& c) {
    const int across = 4;
    const int down = 2 * std::max(1, static_cast<int>(std::lround(2 * c.height / c.width)));
    const double w = c.width / across, h = c.height / down;
    for (int j = 0; j < down; ++j)
        for (int i = 0; i < across; ++i) {
            const bool on = code == 176   ? (i % 2 == 0 && j % 2 == 0)
                            : code == 177 ? (i + j) % 2 == 0
                                          : !(i % 2 == 1 && j % 2 == 1);
            if (on) cairo_rectangle(cr, c.x + i * w, c.y + j * h, w, h);
        }
}

}  // namespace

bool addCellShapes(cairo_t* cr, std::uint8_t code, const CellBox& c, double stroke, double railGap) {
    if (code >= 176 && code <= 178) {
        addShade(cr, code, c);
    } else if (const std::optional<Arms> arms = armsOf(code)) {
        addLines(cr, *arms, c, stroke, railGap);
    } else if (code == 219) {
        cairo_rectangle(cr, c.x, c.y, c.width, c.height);
    } else if (code == 220) {
        cairo_rectangle(cr, c.x, c.y + c.height / 2, c.width, c.height / 2);
    } else if (code == 221) {
        cairo_rectangle(cr, c.x, c.y, c.width / 2, c.height);
    } else if (code == 222) {
        cairo_rectangle(cr, c.x + c.width / 2, c.y, c.width / 2, c.height);
    } else if (code == 223) {
        cairo_rectangle(cr, c.x, c.y, c.width, c.height / 2);
    } else {
        return false;
    }
    return true;
}

namespace {

// How far the ink of the glyphs drawn as text reaches above and below the
// baseline, in units of the font's size: accented capitals (Å É Ñ) rise
// well above the font's own ascent, so the font's figures are not enough.
struct GlyphReach {
    double above = 0, below = 0;
};

GlyphReach measureReach(cairo_font_face_t* face) {
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, 1000, 1000);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_scaled_font_t* font = cairo_scaled_font_create(face, &size, &identity, options);
    cairo_font_options_destroy(options);
    GlyphReach reach;
    for (int code = 1; code < 256; ++code) {
        if (code >= 176 && code <= 223) continue;  // drawn as shapes inside their cells
        const std::string_view text = cp437::glyph(static_cast<std::uint8_t>(code));
        cairo_text_extents_t ink;
        cairo_scaled_font_text_extents(font, std::string(text).c_str(), &ink);
        if (ink.width <= 0 && ink.height <= 0) continue;
        reach.above = std::max(reach.above, -ink.y_bearing / 1000);
        reach.below = std::max(reach.below, (ink.height + ink.y_bearing) / 1000);
    }
    cairo_scaled_font_destroy(font);
    // A face that cannot be found still draws: DejaVu Sans Mono's own figures.
    if (reach.above + reach.below <= 0) reach = {0.929, 0.236};
    return reach;
}

// The reach of each face, measured once: regular, bold, italic, bold italic.
const GlyphReach& reachOf(cairo_font_face_t* face, bool bold, bool italic) {
    static GlyphReach reaches[4];
    static bool measured[4] = {};
    const int i = (bold ? 1 : 0) | (italic ? 2 : 0);
    if (!measured[i]) {
        reaches[i] = measureReach(face);
        measured[i] = true;
    }
    return reaches[i];
}

}  // namespace

CellFont::CellFont(double cellWidth, double cellHeight, bool bold, bool italic)
    : face_(cairo_toy_font_face_create("DejaVu Sans Mono", italic ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                                       bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL)),
      cellWidth_(cellWidth) {
    // DejaVu Sans Mono advances 1233/2048 of its size: scaled across so that
    // a glyph's advance is the cell's width, and down so that the tallest
    // glyph and the deepest one both stay inside the cell, as a terminal
    // fits them into its lines. No ink crosses the cell's top, so nothing is
    // cut off on the first line of a page.
    constexpr double advance = 1233.0 / 2048.0;
    const GlyphReach& reach = reachOf(face_, bold, italic);
    const double size = cellHeight / (reach.above + reach.below);
    cairo_matrix_init_scale(&matrix_, cellWidth / advance, size);
    baseline_ = size * reach.above;
}

CellFont::~CellFont() { cairo_font_face_destroy(face_); }

void CellFont::show(cairo_t* cr, double x, double top, std::string_view text, double advance) const {
    if (text.empty()) return;
    if (advance == 0) advance = cellWidth_;
    cairo_set_font_face(cr, face_);
    cairo_set_font_matrix(cr, &matrix_);
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    cairo_glyph_t* glyphs = nullptr;
    int glyphCount = 0;
    cairo_text_cluster_t* clusters = nullptr;
    int clusterCount = 0;
    cairo_text_cluster_flags_t flags{};
    if (cairo_scaled_font_text_to_glyphs(font, x, top + baseline_, text.data(), static_cast<int>(text.size()), &glyphs,
                                         &glyphCount, &clusters, &clusterCount, &flags) != CAIRO_STATUS_SUCCESS)
        return;
    for (int i = 0; i < glyphCount; ++i) glyphs[i].x = x + i * advance;
    cairo_show_text_glyphs(cr, text.data(), static_cast<int>(text.size()), glyphs, glyphCount, clusters, clusterCount,
                           flags);
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);
}
