#include "convert/picture_vector.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "convert/cairo_output.h"
#include "convert/cell_drawing.h"
#include "platform/cp437.h"

namespace {

// A cell is 6 x 12 points: the terminal's one to two.
constexpr double cellWidth = 6, cellHeight = 12;
constexpr double stroke = cellWidth / 8, railGap = cellWidth * 0.16;

// Draws the cells of `area` with their top left at (0, 0): the paper's
// colour under them, then the shapes, then the text.
void drawPicture(cairo_t* cr, const Document& page, const CellArea& area, const PictureLook& look) {
    const double paper = look.light ? 1.0 : 0.0, ink = look.light ? 0.0 : 170.0 / 255.0;
    cairo_set_source_rgb(cr, paper, paper, paper);
    cairo_rectangle(cr, 0, 0, area.columns() * cellWidth, area.lines() * cellHeight);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, ink, ink, ink);

    // The shapes of every line, block and shade cell as one path, filled
    // once, so no seam shows where cells meet.
    std::vector<bool> shaped;
    for (int n = area.firstLine; n <= area.lastLine; ++n)
        for (int k = area.firstColumn; k <= area.lastColumn; ++k) {
            const CellBox box{(k - area.firstColumn) * cellWidth, (n - area.firstLine) * cellHeight, cellWidth,
                              cellHeight};
            shaped.push_back(addCellShapes(cr, page.at(n, k), box, stroke, railGap));
        }
    cairo_fill(cr);

    // Everything else is text, one run a line between shaped cells.
    const CellFont font(cellWidth, cellHeight);
    std::size_t index = 0;
    for (int n = area.firstLine; n <= area.lastLine; ++n) {
        const double top = (n - area.firstLine) * cellHeight;
        std::string run;
        int runStart = 0, runEnd = 0;  // columns of the run's first and last glyph, from 0
        auto flush = [&] {
            font.show(cr, runStart * cellWidth, top, run);
            run.clear();
        };
        for (int k = area.firstColumn; k <= area.lastColumn; ++k, ++index) {
            const int column = k - area.firstColumn;
            const std::uint8_t code = page.at(n, k);
            const bool blank = code == 0 || code == ' ';
            if (shaped[index] || blank) continue;
            if (!run.empty() && column != runEnd + 1) {
                // Blanks between glyphs stay in the run as spaces, so words keep their gaps.
                bool onlyBlanks = true;
                for (int b = runEnd + 1; b < column; ++b)
                    onlyBlanks = onlyBlanks && !shaped[index - static_cast<std::size_t>(column - b)];
                if (onlyBlanks) run.append(static_cast<std::size_t>(column - runEnd - 1), ' ');
                else flush();
            }
            if (run.empty()) runStart = column;
            run += cp437::glyph(code);
            runEnd = column;
        }
        if (!run.empty()) flush();
    }
}

using SurfaceMaker = std::function<cairo_surface_t*(std::string& bytes, double width, double height)>;

// The bytes of a one-page vector file of `width` x `height` points, drawn by `draw`.
std::string vectorFile(const SurfaceMaker& make, double width, double height, const char* what,
                       const std::function<void(cairo_t*)>& draw) {
    std::string bytes;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(make(bytes, width, height),
                                                                                cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owned(cairo_create(surface.get()), cairo_destroy);
    draw(owned.get());
    checkCairo(owned.get(), what);
    cairo_surface_finish(surface.get());
    checkCairo(owned.get(), what);
    return bytes;
}

// Sheet sizes in points.
struct SheetSize {
    double width, height;
};
SheetSize sheetOf(Paper paper) {
    if (paper == Paper::a4) return {210 / 25.4 * 72, 297 / 25.4 * 72};
    return {8.5 * 72, 11 * 72};
}

}  // namespace

std::string picturePdf(const Document& page, const PictureLook& look, Paper paper) {
    const CellArea area = imageArea(page, look.full);
    const double width = area.columns() * cellWidth, height = area.lines() * cellHeight;
    const SurfaceMaker pdf = [](std::string& bytes, double w, double h) {
        return cairo_pdf_surface_create_for_stream(appendToString, &bytes, w, h);
    };
    if (paper == Paper::none)
        return vectorFile(pdf, width, height, "the PDF", [&](cairo_t* cr) { drawPicture(cr, page, area, look); });
    // On a sheet: centred, and smaller where it does not fit inside the margins.
    const SheetSize sheet = sheetOf(paper);
    constexpr double margin = 36;
    const double scale = std::min({1.0, (sheet.width - 2 * margin) / width, (sheet.height - 2 * margin) / height});
    return vectorFile(pdf, sheet.width, sheet.height, "the PDF", [&](cairo_t* cr) {
        cairo_translate(cr, (sheet.width - width * scale) / 2, (sheet.height - height * scale) / 2);
        cairo_scale(cr, scale, scale);
        drawPicture(cr, page, area, look);
    });
}

std::string pictureSvg(const Document& page, const PictureLook& look) {
    const CellArea area = imageArea(page, look.full);
    const SurfaceMaker svg = [](std::string& bytes, double w, double h) {
        return cairo_svg_surface_create_for_stream(appendToString, &bytes, w, h);
    };
    return vectorFile(svg, area.columns() * cellWidth, area.lines() * cellHeight, "the SVG",
                      [&](cairo_t* cr) { drawPicture(cr, page, area, look); });
}
