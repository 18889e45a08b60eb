#pragma once

// The print effects the printer was last switched to; they live for the
// whole run and change only when a marker is printed.
struct PrintEffects {
    bool bold = false;
    bool underline = false;
    bool doubleWidth = false;
    bool italics = false;
};
