#pragma once
#include <string>
#include <vector>

#include "convert/printout.h"

// The printed sheets as a PDF of 8.5 x 11 inch pages, black on white; the
// letters are DejaVu Sans Mono text. Throws ConvertError.
std::string printoutPdf(const std::vector<PrintedPage>& pages);

// One printed sheet as a PNG at 120 pixels an inch times `scale`.
std::string printoutPng(const PrintedPage& page, int scale);
