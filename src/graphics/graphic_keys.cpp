#include "graphics/graphic_keys.h"

#include <array>

#include "core/editor.h"

namespace {

struct GraphicKey {
    std::uint8_t scan;
    std::uint8_t character;
};

// The twenty graphic keys and the characters they type.
constexpr std::array<GraphicKey, 20> graphicKeys{{
    // F1 ┌       F2 ┐        F3 └        F4 ┘        F5 │
    {59, 218}, {60, 191}, {61, 192}, {62, 217}, {63, 179},
    // F6 ─       F7 ├        F8 ┤        F9 ┴        F10 ┬
    {64, 196}, {65, 195}, {66, 180}, {67, 193}, {68, 194},
    // S-F1 ╔     S-F2 ╗      S-F3 ╚      S-F4 ╝      S-F5 ▌
    {84, 201}, {85, 187}, {86, 200}, {87, 188}, {88, 221},
    // S-F6 ▐     S-F7 ▀      S-F8 ▄      S-F9 █      S-F10 ┼
    {89, 222}, {90, 223}, {91, 220}, {92, 219}, {93, 197},
}};

// F1 gives RPT ROW and RPT COL this character (⌐) instead of its corner.
constexpr std::uint8_t f1FillCharacter = 169;

}  // namespace

std::optional<std::uint8_t> graphicKeyFor(std::uint8_t scan) {
    for (const GraphicKey& key : graphicKeys)
        if (key.scan == scan) return key.character;
    return std::nullopt;
}

std::uint8_t applyGraphicMode(const Editor& ed, std::uint8_t code) {
    if (ed.state.graphicMode && code < 127 && code != Code::Enter && code != Code::Blank)
        return static_cast<std::uint8_t>(code + 127);
    return code;
}

std::optional<std::uint8_t> graphicKeyCharacter(KeyCode key) {
    if (!key.isExtended()) return std::nullopt;
    if (key.scan == Scan::F1) return f1FillCharacter;
    return graphicKeyFor(key.scan);
}

void toggleGraphicMode(Editor& ed) { ed.state.graphicMode = !ed.state.graphicMode; }
