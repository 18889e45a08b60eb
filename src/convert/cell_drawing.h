#pragma once
#include <cairo.h>

#include <cstdint>
#include <string_view>

// One character cell on a cairo surface, in its units.
struct CellBox {
    double x = 0, y = 0, width = 0, height = 0;
};

// Adds to the current path the shapes of a line, block or shade character
// (codes 176-223) filling `cell`; `stroke` is the width of a single line and
// `railGap` the distance of a double line's rails from the cell's middle.
// Returns false for every other code, which is drawn as text. Adjacent cells
// meet exactly at their edges, so a path filled once joins them seamlessly.
bool addCellShapes(cairo_t* cr, std::uint8_t code, const CellBox& cell, double stroke, double railGap);

// DejaVu Sans Mono drawn to fill cells of one size: every glyph advances
// exactly one cell, so runs of text stay on the cell grid and remain text
// that can be searched and copied.
class CellFont {
public:
    // `cellWidth` x `cellHeight` cells; `bold` and `italic` pick the face.
    CellFont(double cellWidth, double cellHeight, bool bold = false, bool italic = false);
    ~CellFont();
    CellFont(const CellFont&) = delete;
    CellFont& operator=(const CellFont&) = delete;

    // Shows UTF-8 `text` with its first glyph in the cell whose top left is
    // (x, top), each later one `advance` further right (one cell by default).
    void show(cairo_t* cr, double x, double top, std::string_view text, double advance = 0) const;

private:
    cairo_font_face_t* face_;
    cairo_matrix_t matrix_;
    double cellWidth_;
    double baseline_;
};
