#include "print/effect_markers.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// A marker, the flag it toggles and the codes that switch its effect.
struct EffectMarker {
    std::uint8_t marker;
    bool PrintEffects::*flag;
    std::string_view on;
    std::string_view off;
};

constexpr std::array<EffectMarker, 4> effectMarkers{{
    {'#', &PrintEffects::bold, "\x1b!", "\x1b\""},
    {'%', &PrintEffects::underline, "\x1bX", "\x1bY"},
    {'&', &PrintEffects::doubleWidth, "\x0e", "\x0f"},
    {'$', &PrintEffects::italics, "\x1bi1", "\x1bi0"},
}};

const EffectMarker& markerFor(std::uint8_t code) {
    for (const EffectMarker& m : effectMarkers)
        if (m.marker == code) return m;
    return effectMarkers.front();
}

}  // namespace

bool printEffectMarker(Printer& printer, PrintEffects& effects, const Line& line, int column) {
    const std::uint8_t marker = line[static_cast<std::size_t>(column - 1)];
    const bool doubled = column < Document::lineLength && line[static_cast<std::size_t>(column)] == marker;
    if (doubled) {
        printer.printerWrite(std::string{' ', static_cast<char>(marker)});
        return true;
    }
    // The blank goes out first, so it prints in the effect state before the marker.
    const EffectMarker& m = markerFor(marker);
    bool& on = effects.*m.flag;
    printer.printerWrite(std::string(" ") + std::string(on ? m.off : m.on));
    on = !on;
    return false;
}
