/*
 * Checks escapedForMessage, which turns text into a form safe to show in a message. Control bytes,
 * DEL and bytes that are not valid UTF-8 become \xNN. Valid UTF-8 for C1 controls and
 * bidirectional formatting marks becomes U+XXXX. Any other valid UTF-8, such as accents, Greek,
 * box drawing and emoji, passes unchanged.
 */
#include "platform/message_text.h"

#include <gtest/gtest.h>

namespace {

TEST(EscapedForMessage, ShowsEveryCodeATerminalWouldObey) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"plain PIC.IMG", "plain PIC.IMG"},
        {"\x1b]2;owned\x07\x1b[2J", "\\x1b]2;owned\\x07\\x1b[2J"},  // retitles and clears
        {"tab\tnew\nline\r", "tab\\x09new\\x0aline\\x0d"},
        {"del\x7f", "del\\x7f"},
        {"\xc2\x9b" "2J", "U+009B2J"},                  // C1 CSI in UTF-8
        {"\x9b" "2J", "\\x9b2J"},                       // a lone 8-bit CSI byte
        {"gpj.\xe2\x80\xae" "exe", "gpj.U+202Eexe"},    // right-to-left override
        {"\xe2\x81\xa6x\xe2\x81\xa9", "U+2066xU+2069"},  // isolates
        {"\xe2\x80\x8f", "U+200F"},                      // right-to-left mark
        {"caf\xc3\xa9 \xcf\x83 \xe2\x94\x80 \xf0\x9f\x99\x82", "caf\xc3\xa9 \xcf\x83 \xe2\x94\x80 \xf0\x9f\x99\x82"},
        {"\xe2\x80", "\\xe2\\x80"},                      // cut short
        {"\xc0\xaf", "\\xc0\\xaf"},                      // overlong
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},             // a surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(escapedForMessage(c.text), c.shown) << c.shown;
    // The explicit length keeps the zero byte, which a plain C string would end at.
    EXPECT_EQ(escapedForMessage(std::string("a\0b", 3)), "a\\x00b");
}

}  // namespace
