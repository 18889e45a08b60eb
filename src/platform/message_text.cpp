/*
 * Escapes text for standard error one character at a time. Printable ASCII is copied, and C0 codes
 * and DEL become \xNN. From 0x80 up a whole UTF-8 character is decoded; its bytes are kept unless
 * isHidden picks it out as U+NNNN. A byte that starts no valid character becomes \xNN, and
 * decoding resumes at the next byte.
 */
#include "platform/message_text.h"

#include <cstdint>
#include <optional>

#include "platform/cp437.h"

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
    // Writes four hex digits from the top nibble down; e.g. 0x202e gives U+202E. Only codes
    // isHidden accepts reach here, all below 0x10000, so four digits hold them.
    for (int shift = 12; shift >= 0; shift -= 4) out += capitalDigits[(code >> shift) & 0xf];
}

// C1 codes (an 8-bit CSI among them) and the characters that turn the
// direction of what follows them around.
bool isHidden(std::uint32_t code) {
    return (code >= 0x80 && code <= 0x9f) || code == 0x061c || code == 0x200e || code == 0x200f ||
           (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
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
        const std::optional<cp437::Utf8Character> decoded = cp437::decodeUtf8(text, at);
        // An undecodable byte is escaped alone, so a broken sequence costs one step and the next
        // byte is tried afresh.
        if (!decoded) {
            appendByte(out, byte);
            ++at;
        } else if (isHidden(decoded->character)) {
            appendCodePoint(out, decoded->character);
            at += decoded->length;
        } else {
            out.append(text.substr(at, decoded->length));
            at += decoded->length;
        }
    }
    return out;
}
