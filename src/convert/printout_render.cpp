/*
 * Draws printed sheets with cairo, either as PDF pages streamed to a writer or as a single PNG.
 * drawSheet paints the paper white, then fills every line, block, shade and underline as one path,
 * then shows the remaining characters as text in runs of matching type. PrintoutPdf passes cairo's
 * output through Surface::pass to `write` and keeps any exception it throws, which check rethrows
 * once cairo has returned. Call addSheet once per sheet, then finish.
 */
#include "convert/printout_render.h"

#include <cairo-pdf.h>

#include <array>
#include <exception>
#include <memory>

#include "convert/cairo_output.h"
#include "convert/cell_drawing.h"
#include "platform/cp437.h"

namespace {

constexpr double pointsPerInch = 72;
constexpr double cellWidth = paper::characterWidth * pointsPerInch;
constexpr double cellHeight = paper::characterHeight * pointsPerInch;
constexpr double stroke = cellWidth / 8, railGap = cellWidth * 0.16;

// The faces of the type, one for each mix of bold, italics, double width and condensed.
class Typefaces {
public:
    const CellFont& of(const PrintedCharacter& c) {
        // Each effect sets one bit, so bold and condensed give 1 | 8 = 9. A face is made on first
        // use, at the width that doubleWidth and condensed give.
        const std::size_t i = (c.bold ? 1 : 0) | (c.italics ? 2 : 0) | (c.doubleWidth ? 4 : 0) | (c.condensed ? 8 : 0);
        if (!fonts_[i]) fonts_[i] = std::make_unique<CellFont>(width(c), cellHeight, c.bold, c.italics);
        return *fonts_[i];
    }
    static double width(const PrintedCharacter& c) { return c.width() * pointsPerInch; }

private:
    std::array<std::unique_ptr<CellFont>, 16> fonts_;
};

bool sameType(const PrintedCharacter& a, const PrintedCharacter& b) {
    return a.bold == b.bold && a.italics == b.italics && a.doubleWidth == b.doubleWidth && a.condensed == b.condensed;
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
        // addCellShapes reports whether it drew the code as shapes, and the text pass uses that to
        // skip the character. Bold doubles the stroke width.
        shaped.push_back(addCellShapes(cr, c.code, box, c.bold ? 2 * stroke : stroke, railGap));
        if (c.underline) cairo_rectangle(cr, box.x, box.y + box.height - stroke, box.width, stroke);
    }
    // A single fill covers every rectangle added above, underlines included.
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
        // A character joins the run only if it is on the same row and has the same type as the
        // run's first character, and if it starts within 0.01 point of where the last one ends. A
        // plain character at 1.0 inch ends at 72 + 7.2 = 79.2 points, so one at 1.1 inch (79.2)
        // follows it.
        const bool follows = first && last && c.y == last->y && sameType(c, *first) &&
                             std::abs(c.x * pointsPerInch - (last->x * pointsPerInch + Typefaces::width(*last))) < 0.01;
        if (!follows) flush();
        if (!first) first = &c;
        // Code 0 is shown as a space.
        run += cp437::glyph(c.code == 0 ? ' ' : c.code);
        last = &c;
    }
    flush();
}

}  // namespace

struct PrintoutPdf::Surface {
    Write write;
    std::exception_ptr failure;  // what `write` threw, kept across cairo's C code
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;

    // This is cairo's write callback. After a failure, or once the destructor has cleared `write`,
    // it reports an error without calling `write`. Exceptions are caught here because they cannot
    // pass through cairo's C code.
    static cairo_status_t pass(void* closure, const unsigned char* data, unsigned int length) {
        auto* self = static_cast<Surface*>(closure);
        if (self->failure || !self->write) return CAIRO_STATUS_WRITE_ERROR;
        try {
            self->write(std::string_view(reinterpret_cast<const char*>(data), length));
        } catch (...) {
            self->failure = std::current_exception();
            return CAIRO_STATUS_WRITE_ERROR;
        }
        return CAIRO_STATUS_SUCCESS;
    }
    void check() {
        // The writer's own exception is rethrown before cairo's status is checked, so the caller
        // sees that exception and not the write-error status it caused.
        if (failure) std::rethrow_exception(failure);
        checkCairo(cr, "the printout");
    }
};

PrintoutPdf::PrintoutPdf(Write write) : surface_(std::make_unique<Surface>()) {
    surface_->write = std::move(write);
    surface_->surface = cairo_pdf_surface_create_for_stream(Surface::pass, surface_.get(), paper::width * pointsPerInch,
                                                            paper::height * pointsPerInch);
    surface_->cr = cairo_create(surface_->surface);
}

PrintoutPdf::~PrintoutPdf() {
    // A PDF left unfinished (a fault came first) writes no ending of its own.
    surface_->write = nullptr;
    cairo_destroy(surface_->cr);
    cairo_surface_destroy(surface_->surface);
}

void PrintoutPdf::addSheet(const PrintedPage& sheet) {
    drawSheet(surface_->cr, sheet);
    // Ends this page so the next sheet starts a new one.
    cairo_show_page(surface_->cr);
    surface_->check();
}

void PrintoutPdf::finish() {
    surface_->check();
    // The first check keeps a stream that has already failed from being finished. The second check
    // catches failures while the ending is written.
    cairo_surface_finish(surface_->surface);
    surface_->check();
}

std::string printoutPng(const PrintedPage& page, int scale) {
    // At scale 1 this is 120 pixels an inch, giving a 1020 × 1320 image drawn at 120 / 72 pixels
    // per point.
    const double pixelsPerInch = 120.0 * scale;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(paper::width * pixelsPerInch),
                                   static_cast<int>(paper::height * pixelsPerInch)),
        cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(cr.get(), pixelsPerInch / pointsPerInch, pixelsPerInch / pointsPerInch);
    drawSheet(cr.get(), page);
    checkCairo(cr.get(), "the printout");
    // Completes drawing before the pixels are encoded.
    cairo_surface_flush(surface.get());
    return pngBytes(surface.get());
}
