#pragma once
#include <cstdint>

#include "core/document.h"
#include "print/print_effects.h"
#include "platform/printer.h"

// True for the page codes that switch a C.ITOH print effect: # $ % &.
constexpr bool isEffectMarker(std::uint8_t code) { return code >= '#' && code <= '&'; }

// Prints the effect marker at `column` (1-80) of `line` for the C.ITOH: a
// blank column, then the effect's switching code, or for a doubled marker
// a blank and the marker itself. The effect flag changes once its code has
// gone out. Returns true when the next column was taken as well.
bool printEffectMarker(Printer& printer, PrintEffects& effects, const Line& line, int column);
