#include "chart/chart_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

// The length of the number at the start of `text` (after any sign), or 0
// when there is none. An exponent counts only with at least one digit.
std::size_t numberLength(std::string_view text) {
    std::size_t at = skipDigits(text, 0);
    const bool wholeDigits = at > 0;
    if (at < text.size() && text[at] == '.') {
        const std::size_t afterPoint = skipDigits(text, at + 1);
        if (!wholeDigits && afterPoint == at + 1) return 0;  // a lone point
        at = afterPoint;
    }
    if (at == 0) return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t end = skipDigits(text, exponent);
        if (end > exponent) at = end;
    }
    return at;
}

}  // namespace

double numericValue(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::string_view rest = text.substr(at);
    const std::size_t length = numberLength(rest);
    if (length == 0) return 0;
    // The scanned digits are plain ASCII without a sign, so strtod reads
    // exactly them; a huge exponent gives infinity, which no parameter takes.
    const double magnitude = std::strtod(std::string(rest.substr(0, length)).c_str(), nullptr);
    return negative ? -magnitude : magnitude;
}

std::optional<std::int16_t> wholeValue(double value) {
    const double whole = std::round(value);
    if (!(whole >= -32768.0 && whole <= 32767.0)) return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

std::string valuePicture(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%5d.00", value);
    return text;
}
