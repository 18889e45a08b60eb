#include "platform/message_text.h"

#include <cstdint>

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

void appendByte(std::string& out, unsigned char byte) {
    out += "\\x";
    out += hexDigits[byte >> 4];
    out += hexDigits[byte & 0xf];
}

void appendCodePoint(std::string& out, std::uint32_t code) {
    constexpr char capitalDigits[] = "0123456789ABCDEF";
    out += "U+";
    for (int shift = 12; shift >= 0; shift -= 4) out += capitalDigits[(code >> shift) & 0xf];
}

// C1 codes (an 8-bit CSI among them) and the characters that turn the
// direction of what follows them around.
bool isHidden(std::uint32_t code) {
    return (code >= 0x80 && code <= 0x9f) || code == 0x061c || code == 0x200e || code == 0x200f ||
           (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
}

// The length of the well-formed UTF-8 sequence at `text[at]` (2 to 4) and
// its code point, or 0 when the bytes there are not one.
std::size_t decodeSequence(std::string_view text, std::size_t at, std::uint32_t& code) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t min = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, code = lead & 0x1f, min = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, code = lead & 0x0f, min = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, code = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xc0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3f);
    }
    if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return length;
}

}  // namespace

std::string escapedForMessage(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x20 || byte == 0x7f) {
            appendByte(out, byte);
            ++at;
            continue;
        }
        if (byte < 0x80) {
            out += text[at++];
            continue;
        }
        std::uint32_t code = 0;
        const std::size_t length = decodeSequence(text, at, code);
        if (length == 0) {
            appendByte(out, byte);
            ++at;
        } else if (isHidden(code)) {
            appendCodePoint(out, code);
            at += length;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}
