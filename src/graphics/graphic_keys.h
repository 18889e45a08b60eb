#pragma once
#include <cstdint>
#include <optional>

#include "platform/key_code.h"

struct Editor;

// The character a graphic key (F1-F10, Shift-F1-Shift-F10) types, or none.
std::optional<std::uint8_t> graphicKeyFor(std::uint8_t scan);
// G MODE translation of a typed code: below 127 and not 13 or 32, plus 127.
std::uint8_t applyGraphicMode(const Editor& ed, std::uint8_t code);
// The fill character an extended key gives RPT ROW and RPT COL: the graphic
// key's character, but 169 for F1; none for any other key.
std::optional<std::uint8_t> graphicKeyCharacter(KeyCode key);
// G MODE (Ctrl-F10): graphicMode flips.
void toggleGraphicMode(Editor& ed);
