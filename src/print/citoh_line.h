#pragma once
#include "core/document.h"
#include "print/print_effects.h"
#include "platform/printer.h"

// Sends one page line to the C.ITOH, without its line end: the graphics
// and symbol characters in their character-set wrappers, the effect
// markers as effects, every other code as it is.
void sendCitohLine(Printer& printer, PrintEffects& effects, const Line& line);
