#pragma once
#include <string>

#include "convert/command_line.h"

// Carries out one conversion: reads the input, makes the output in memory
// and only then writes it (a file is replaced whole, as a save replaces a
// picture). Throws ConvertError, naming what went wrong.
void convert(const ConvertRequest& request);

// The bytes a conversion makes from `input`, without touching any file.
std::string convertBytes(const ConvertRequest& request, const std::string& input);
