#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "convert/printout.h"

// Printed sheets drawn one after another as the 8.5 x 11 inch pages of a
// PDF, black on white, the letters as DejaVu Sans Mono text; the PDF's bytes
// go to `write` as they are made, so no more than a sheet is held at once.
class PrintoutPdf {
public:
    using Write = std::function<void(std::string_view bytes)>;

    explicit PrintoutPdf(Write write);
    ~PrintoutPdf();
    PrintoutPdf(const PrintoutPdf&) = delete;
    PrintoutPdf& operator=(const PrintoutPdf&) = delete;

    // Throws ConvertError, or what `write` threw.
    void addSheet(const PrintedPage& sheet);
    // Ends the PDF. Throws ConvertError, or what `write` threw.
    void finish();

    struct Surface;

private:
    std::unique_ptr<Surface> surface_;
};

// One printed sheet as a PNG at 120 pixels an inch times `scale`.
std::string printoutPng(const PrintedPage& page, int scale);
