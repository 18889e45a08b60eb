/*
 * Turns cairo's output and faults into this converter's terms. appendToString is the stream
 * callback that pngBytes hands to cairo, with the result string as its closure, so the PNG builds
 * up in memory piece by piece. checkCairo turns any fault on a context or its surface into a
 * ConvertError.
 */
#include "convert/cairo_output.h"

#include "convert/convert_error.h"

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    // Each call appends what cairo wrote, so several calls join into one file. Reporting success
    // every time lets cairo go on writing.
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string pngBytes(cairo_surface_t* image) {
    std::string bytes;
    const cairo_status_t status = cairo_surface_write_to_png_stream(image, appendToString, &bytes);
    if (status != CAIRO_STATUS_SUCCESS)
        throw ConvertError(std::string("cannot make the PNG: ") + cairo_status_to_string(status));
    return bytes;
}

void checkCairo(cairo_t* cr, const char* what) {
    cairo_status_t status = cairo_status(cr);
    // The surface is asked only while the context reports no fault, so a fault on the context is
    // the one named.
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(cairo_get_target(cr));
    if (status != CAIRO_STATUS_SUCCESS)
        throw ConvertError(std::string("cannot draw ") + what + ": " + cairo_status_to_string(status));
}
