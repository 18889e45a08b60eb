#pragma once
#include <cairo.h>

#include <string>

// Collects what a cairo surface writes, as the bytes of the file it makes.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length);

// The bytes of an image surface as a PNG. Throws ConvertError.
std::string pngBytes(cairo_surface_t* image);

// Throws ConvertError when cairo reports a fault on `cr` or its surface.
void checkCairo(cairo_t* cr, const char* what);
