#include "convert/picture_pdf.h"

#include <cairo-pdf.h>

#include <memory>
#include <vector>

#include "convert/cairo_output.h"
#include "convert/cell_drawing.h"
#include "platform/cp437.h"

namespace {

// A cell is 6 x 12 points: the terminal's one to two.
constexpr double cellWidth = 6, cellHeight = 12;
constexpr double stroke = cellWidth / 8, railGap = cellWidth * 0.16;

}  // namespace

std::string picturePdf(const Document& page, const PictureLook& look) {
    const CellArea area = imageArea(page, look.full);
    std::string bytes;
    {
        std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_pdf_surface_create_for_stream(appendToString, &bytes, area.columns() * cellWidth,
                                                area.lines() * cellHeight),
            cairo_surface_destroy);
        std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owned(cairo_create(surface.get()), cairo_destroy);
        cairo_t* cr = owned.get();
        const double paper = look.light ? 1.0 : 0.0, ink = look.light ? 0.0 : 170.0 / 255.0;
        cairo_set_source_rgb(cr, paper, paper, paper);
        cairo_paint(cr);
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
        checkCairo(cr, "the PDF");
        cairo_surface_finish(surface.get());
        checkCairo(cr, "the PDF");
    }
    return bytes;
}
