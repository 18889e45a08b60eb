/*
 * Decodes a text's bytes, piece by piece, into code-page-437 codes for a CodeSink, and counts
 * lines and columns for error messages. read cuts the bytes into units through decodeAt, which
 * settles the encoding from a byte-order mark on first use. take and takeCharacter handle line
 * ends, tabs and combining marks; each ordinary character waits in held_ until the next one, so
 * that a following mark can compose with it. flushHeld maps the held character through the code
 * page, the look-alikes or the replacement, and put numbers the columns. Once the sink refuses a
 * code, done_ ends all later reading.
 */
#include "core/text_decoder.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "core/text_characters.h"
#include "platform/cp437.h"

namespace {

// How many look-alikes a report names.
constexpr std::size_t lookalikesNamed = 5;
constexpr char32_t escape = 0x1B;
// Code 26 ends many old code-page-437 texts: a mark of the file's end, not a character.
constexpr unsigned char dosEndOfFile = 0x1A;

std::string hex(unsigned value, int digits) {
    char text[16];
    // hex(0xE9, 2) gives "0xE9"; four digits pad UTF-16 units, as in "0xD800".
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

TextDecoder::TextDecoder(const TextImport& how, TextImportReport* report, CodeSink& sink)
    : how_(how), report_(report), sink_(sink),
      form_(how.encoding == TextEncoding::cp437 ? Form::cp437 : Form::start) {
    // The replacement is checked once here, so putUnmapped can use replacementCode_ directly.
    if (how_.replacement) {
        const auto code = cp437::fromUnicode(*how_.replacement);
        if (!code) throw std::invalid_argument("the replacement character has no code-page-437 glyph");
        replacementCode_ = *code;
    }
}

bool TextDecoder::add(std::string_view bytes) { return read(bytes, false); }

void TextDecoder::finish() {
    // read with last set decodes the pending bytes without waiting for more; if reading has
    // stopped, the held character is not flushed.
    if (!read({}, true)) return;
    flushHeld(std::nullopt);
}

bool TextDecoder::read(std::string_view bytes, bool last) {
    if (done_) return false;
    std::size_t from = 0;
    if (!pending_.empty()) {
        // A character cut off at the end of the last piece: join it with the
        // first bytes of this one (a unit is never longer than 4 bytes).
        const std::string head = pending_ + std::string(bytes.substr(0, 8));
        // last applies to the head only when those bytes are all of the piece; otherwise more
        // bytes of this call follow.
        const bool headIsAll = bytes.size() <= 8;
        std::size_t at = 0;
        while (at < pending_.size()) {
            const Unit unit = decodeAt(head, at, last && headIsAll);
            if (unit.kind == Unit::Kind::more) {
                // The piece added too few bytes to finish the unit, so the head, which then holds
                // them all, stays pending.
                pending_ = head.substr(at);
                return true;
            }
            if (!take(unit)) return false;
            at += unit.length;
        }
        // from is how far the finishing unit reached into this piece: 2 pending bytes of a 3-byte
        // character give at 3 and from 1.
        from = at - pending_.size();
        pending_.clear();
    }
    for (std::size_t at = from; at < bytes.size();) {
        const Unit unit = decodeAt(bytes, at, last);
        if (unit.kind == Unit::Kind::more) {
            pending_ = bytes.substr(at);
            return true;
        }
        if (!take(unit)) return false;
        at += unit.length;
    }
    return true;
}

TextDecoder::Unit TextDecoder::decodeAt(std::string_view bytes, std::size_t at, bool last) {
    const std::string_view rest = bytes.substr(at);
    // form_ is start only until the first unit: a mark sets the form and is skipped with its own
    // length, and anything else means UTF-8.
    if (form_ == Form::start) {
        // A byte-order mark says UTF-8 or UTF-16 and is no character of the text.
        struct Mark {
            std::string_view bytes;
            Form form;
        };
        static constexpr Mark marks[] = {
            {"\xEF\xBB\xBF", Form::utf8}, {"\xFF\xFE", Form::utf16le}, {"\xFE\xFF", Form::utf16be}};
        for (const Mark& mark : marks) {
            if (rest.substr(0, mark.bytes.size()) == mark.bytes) {
                form_ = mark.form;
                return {Unit::Kind::skip, 0, mark.bytes.size()};
            }
            // A piece that ends in part of a mark waits for more, since "\xEF\xBB" alone could
            // still begin the UTF-8 mark.
            if (!last && rest.size() < mark.bytes.size() && mark.bytes.substr(0, rest.size()) == rest)
                return {Unit::Kind::more};
        }
        form_ = Form::utf8;
    }
    switch (form_) {
    case Form::cp437: {
        const auto byte = static_cast<unsigned char>(rest[0]);
        // Code 26 is skipped only as the very last byte of the text; until more pieces are ruled
        // out it waits, and anywhere else it is read as a character.
        if (byte == dosEndOfFile && rest.size() == 1) {
            if (!last) return {Unit::Kind::more};
            return {Unit::Kind::skip, 0, 1};
        }
        // Tab, LF and CR stay control codes, so that takeCharacter treats them as a tab and line
        // ends.
        const bool lineOrTab = byte == '\t' || byte == '\n' || byte == '\r';
        return {Unit::Kind::character, lineOrTab ? char32_t{byte} : cp437::toUnicode(byte), 1};
    }
    case Form::utf16le:
    case Form::utf16be:
        return decodeUtf16At(bytes, at, last);
    default:
        return decodeUtf8At(bytes, at, last);
    }
}

TextDecoder::Unit TextDecoder::decodeUtf8At(std::string_view bytes, std::size_t at, bool last) const {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) return {Unit::Kind::character, lead, 1};
    if (const auto decoded = cp437::decodeUtf8(bytes, at)) return {Unit::Kind::character, decoded->character, decoded->length};
    // Cut off at the end of the piece: wait for the rest of it.
    const std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 && lead < 0xF0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    const std::string_view rest = bytes.substr(at);
    // Waits only if the piece ends early and every byte so far is a continuation; otherwise the
    // lead alone is bad and decoding resumes at the next byte.
    if (!last && length > rest.size() &&
        std::all_of(rest.begin() + 1, rest.end(), [](char c) { return isContinuation(static_cast<unsigned char>(c)); }))
        return {Unit::Kind::more};
    return {Unit::Kind::bad, lead, 1};
}

TextDecoder::Unit TextDecoder::decodeUtf16At(std::string_view bytes, std::size_t at, bool last) const {
    const auto unitAt = [&](std::size_t k) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[k]), second = static_cast<unsigned char>(bytes[k + 1]);
        // Little-endian puts the first byte low: FF 00 reads as 0x00FF.
        return form_ == Form::utf16le ? char32_t(first | second << 8) : char32_t(first << 8 | second);
    };
    const std::size_t left = bytes.size() - at;
    if (left < 2) {
        if (!last) return {Unit::Kind::more};
        return {Unit::Kind::bad, static_cast<unsigned char>(bytes[at]), 1};
    }
    const char32_t unit = unitAt(at);
    // A high surrogate pairs with a low one as 0x10000 + (high - 0xD800) * 1024 + (low - 0xDC00):
    // D83D DE00 gives 0x1F600.
    if (unit < 0xD800 || unit > 0xDFFF) return {Unit::Kind::character, unit, 2};
    if (unit <= 0xDBFF) {
        if (left < 4 && !last) return {Unit::Kind::more};
        if (left >= 4) {
            const char32_t low = unitAt(at + 2);
            if (low >= 0xDC00 && low <= 0xDFFF)
                return {Unit::Kind::character, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), 4};
        }
    }
    // A lone low surrogate, or a high one without its pair, is bad and consumes 2 bytes.
    return {Unit::Kind::bad, unit, 2};
}

bool TextDecoder::take(const Unit& unit) {
    if (unit.kind == Unit::Kind::skip) return true;
    if (unit.kind == Unit::Kind::character) {
        if (takeCharacter(unit.value)) return true;
        done_ = true;
        return false;
    }
    // The held character is flushed first, so the replacement lands after it; the carriage-return
    // flag is cleared, so an LF that follows is a line end of its own.
    if (!flushHeld(std::nullopt)) return false;
    afterCarriageReturn_ = false;
    const std::string what = form_ == Form::utf8
        ? "not UTF-8 (byte " + hex(unit.value, 2) + "); a code-page-437 text reads with --encoding cp437"
        : unit.length == 1 ? "not UTF-16 (a last byte " + hex(unit.value, 2) + " alone)"
                           : "not UTF-16 (" + hex(unit.value, 4) + " without its pair)";
    if (!how_.replacement) throw PictureTextError(where() + ": " + what);
    if (report_) ++report_->unmapped;
    if (put(replacementCode_)) return true;
    done_ = true;
    return false;
}

bool TextDecoder::takeCharacter(char32_t c) {
    if (afterCarriageReturn_) {
        afterCarriageReturn_ = false;
        // An LF right after a CR is dropped, so CR LF gives one endLine; any other character
        // clears the flag.
        if (c == '\n') return true;  // CR LF is one line end
    }
    if (c >= 0x80 && textchars::isCombiningMark(c)) {
        if (held_) {
            // Only the first mark composes. A mark that fails to compose is kept, and later marks
            // are dropped: e with U+0301 becomes é, and a U+0308 after that stays held beside it.
            const auto result = heldMark_ ? std::nullopt : textchars::composed(*held_, c);
            if (result) held_ = *result;
            else if (!heldMark_) heldMark_ = c;
            return true;
        }
        return putUnmapped(textchars::describe(c) + " with no character before it", 1);
    }
    if (!flushHeld(c)) return false;
    switch (c) {
    case '\r':
        afterCarriageReturn_ = true;
        [[fallthrough]];
    case '\n':
        column_ = 0;
        // endLine gets the number of the line that ends, and line_ then moves to the next.
        return sink_.endLine(line_++);
    case '\t':
        // A tab fills to the next multiple of 8: from column_ 3 it puts 5 blanks, from column_ 8
        // it puts a full 8.
        return put(' ', 8 - column_ % 8);
    default:
        held_ = c;
        return true;
    }
}

bool TextDecoder::flushHeld(std::optional<char32_t> next) {
    if (!held_) return true;
    const char32_t c = *held_;
    const std::optional<char32_t> mark = heldMark_;
    held_.reset();
    heldMark_.reset();
    // ESC is refused only when [ or ] follows; otherwise it is mapped like any other character.
    if (c == escape && next && (*next == '[' || *next == ']'))
        throw PictureTextError(where() + ": an ANSI escape sequence (\\x1b" + static_cast<char>(*next) +
                               "...); colours and cursor moves are not part of a picture, save the text without them");
    if (!mark) {
        if (c >= 0x20 && c < 0x7F) return put(static_cast<std::uint8_t>(c));  // ASCII is itself
        if (const auto code = cp437::fromUnicode(c)) return put(*code);
        if (how_.lookalikes) {
            if (const auto like = textchars::lookalike(c)) {
                if (report_) {
                    ++report_->lookalikes;
                    auto& named = report_->firstLookalikes;
                    if (named.size() < lookalikesNamed && std::find(named.begin(), named.end(), c) == named.end())
                        named.push_back(c);
                }
                // A wide look-alike (the ideographic space) fills both its columns.
                return put(*cp437::fromUnicode(*like), textchars::columns(c));
            }
        }
    }
    // A character with a leftover mark is always unmapped, even when it alone has a code; the
    // width comes from the base character.
    return putUnmapped(mark ? textchars::describe(c) + " with " + textchars::describe(*mark) : textchars::describe(c),
                       textchars::columns(c));
}

bool TextDecoder::putUnmapped(const std::string& what, int width) {
    // With a replacement, an invisible character has width 0, so nothing is put and it vanishes.
    if (!how_.replacement) throw PictureTextError(where() + ": " + what + " has no code-page-437 glyph (--replace C puts C in its place)");
    if (report_) ++report_->unmapped;
    return put(replacementCode_, width);
}

bool TextDecoder::put(std::uint8_t code, int times) {
    for (int k = 0; k < times; ++k)
        if (!sink_.put(line_, ++column_, code)) {
            done_ = true;
            return false;
        }
    return true;
}

std::string TextDecoder::where() const {
    // column_ counts the cells already written, so the character at fault sits at column_ + 1.
    return "line " + std::to_string(line_) + ", column " + std::to_string(column_ + 1);
}
