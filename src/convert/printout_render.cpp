#include "convert/printout_render.h"

#include <cairo-pdf.h>

#include <array>
#include <memory>

#include "convert/cairo_output.h"
#include "convert/cell_drawing.h"
#include "platform/cp437.h"

namespace {

constexpr double pointsPerInch = 72;
constexpr double cellWidth = paper::characterWidth * pointsPerInch;
constexpr double cellHeight = paper::characterHeight * pointsPerInch;
constexpr double stroke = cellWidth / 8, railGap = cellWidth * 0.16;

// The faces of the type, one for each mix of bold, italics and double width.
class Typefaces {
public:
    const CellFont& of(const PrintedCharacter& c) {
        const std::size_t i = (c.bold ? 1 : 0) | (c.italics ? 2 : 0) | (c.doubleWidth ? 4 : 0);
        if (!fonts_[i]) fonts_[i] = std::make_unique<CellFont>(width(c), cellHeight, c.bold, c.italics);
        return *fonts_[i];
    }
    static double width(const PrintedCharacter& c) { return cellWidth * (c.doubleWidth ? 2 : 1); }

private:
    std::array<std::unique_ptr<CellFont>, 8> fonts_;
};

bool sameType(const PrintedCharacter& a, const PrintedCharacter& b) {
    return a.bold == b.bold && a.italics == b.italics && a.doubleWidth == b.doubleWidth;
}

// Draws one sheet in points, black on the white paper.
void drawSheet(cairo_t* cr, const PrintedPage& page) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // Lines, blocks, shades and underlines: one path, filled once.
    std::vector<bool> shaped;
    for (const PrintedCharacter& c : page.characters) {
        const CellBox box{c.x * pointsPerInch, c.y * pointsPerInch, Typefaces::width(c), cellHeight};
        shaped.push_back(addCellShapes(cr, c.code, box, c.bold ? 2 * stroke : stroke, railGap));
        if (c.underline) cairo_rectangle(cr, box.x, box.y + box.height - stroke, box.width, stroke);
    }
    cairo_fill(cr);
    // The other characters as text, in runs of the same type side by side.
    Typefaces faces;
    std::string run;
    const PrintedCharacter* first = nullptr;
    const PrintedCharacter* last = nullptr;
    auto flush = [&] {
        if (first && !run.empty())
            faces.of(*first).show(cr, first->x * pointsPerInch, first->y * pointsPerInch, run);
        run.clear();
        first = nullptr;
    };
    for (std::size_t i = 0; i < page.characters.size(); ++i) {
        const PrintedCharacter& c = page.characters[i];
        if (shaped[i]) {
            flush();
            continue;
        }
        const bool follows = first && last && c.y == last->y && sameType(c, *first) &&
                             std::abs(c.x * pointsPerInch - (last->x * pointsPerInch + Typefaces::width(*last))) < 0.01;
        if (!follows) flush();
        if (!first) first = &c;
        run += cp437::glyph(c.code == 0 ? ' ' : c.code);
        last = &c;
    }
    flush();
}

}  // namespace

std::string printoutPdf(const std::vector<PrintedPage>& pages) {
    std::string bytes;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_pdf_surface_create_for_stream(appendToString, &bytes, paper::width * pointsPerInch,
                                            paper::height * pointsPerInch),
        cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    for (const PrintedPage& page : pages) {
        drawSheet(cr.get(), page);
        cairo_show_page(cr.get());
    }
    checkCairo(cr.get(), "the printout");
    cairo_surface_finish(surface.get());
    checkCairo(cr.get(), "the printout");
    return bytes;
}

std::string printoutPng(const PrintedPage& page, int scale) {
    const double pixelsPerInch = 120.0 * scale;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(paper::width * pixelsPerInch),
                                   static_cast<int>(paper::height * pixelsPerInch)),
        cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(cr.get(), pixelsPerInch / pointsPerInch, pixelsPerInch / pointsPerInch);
    drawSheet(cr.get(), page);
    checkCairo(cr.get(), "the printout");
    cairo_surface_flush(surface.get());
    return pngBytes(surface.get());
}
