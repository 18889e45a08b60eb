#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr KeyCode t(std::uint8_t c) { return KeyCode::typed(c); }
constexpr KeyCode x(std::uint8_t s) { return KeyCode::extended(s); }

struct Case {
    std::vector<std::string> reads;  // what each read() returns
    bool silenceAfter;               // the escape delay runs out after the last read
    std::vector<KeyCode> keys;
};

std::vector<KeyCode> drain(KeyDecoder& decoder) {
    std::vector<KeyCode> keys;
    while (auto key = decoder.next()) keys.push_back(*key);
    return keys;
}

std::vector<KeyCode> decode(const Case& c) {
    KeyDecoder decoder;
    for (const std::string& bytes : c.reads) decoder.feed(bytes);
    if (c.silenceAfter) decoder.expire();
    return drain(decoder);
}

std::string show(const std::vector<std::string>& reads) {
    std::string out;
    for (const std::string& bytes : reads) {
        out += out.empty() ? "" : " | ";
        for (unsigned char ch : bytes) {
            if (ch >= 0x21 && ch < 0x7f) {
                out += static_cast<char>(ch);
            } else {
                char hex[8];
                std::snprintf(hex, sizeof hex, "<%02x>", ch);
                out += hex;
            }
        }
    }
    return out;
}

const std::vector<Case> cases = {
    // F1-F10 and their other forms.
    {{"\x1bOP"}, false, {x(59)}},
    {{"\x1bOS"}, false, {x(62)}},
    {{"\x1b[[A"}, false, {x(59)}},
    {{"\x1b[[E"}, false, {x(63)}},
    {{"\x1b[11~"}, false, {x(59)}},
    {{"\x1b[14~"}, false, {x(62)}},
    {{"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~"}, false, {x(63), x(64), x(65), x(66), x(67), x(68)}},
    // Shift-, Ctrl- and Alt-F keys; Alt wins over the other modifiers.
    {{"\x1b[1;2P"}, false, {x(84)}},
    {{"\x1b[1;2S"}, false, {x(87)}},
    {{"\x1b[15;2~"}, false, {x(88)}},
    {{"\x1b[21;2~"}, false, {x(93)}},
    {{"\x1bO2P"}, false, {x(84)}},
    {{"\x1b[25~\x1b[26~\x1b[28~\x1b[29~\x1b[31~\x1b[34~"}, false, {x(84), x(85), x(86), x(87), x(88), x(91)}},
    {{"\x1b[1;5P"}, false, {x(94)}},
    {{"\x1b[21;5~"}, false, {x(103)}},
    {{"\x1bO5Q"}, false, {x(95)}},
    {{"\x1b[1;3P"}, false, {x(104)}},
    {{"\x1b[21;3~"}, false, {x(113)}},
    {{"\x1bO3S"}, false, {x(107)}},
    {{"\x1b[1;4S"}, false, {x(107)}},
    {{"\x1b[15;7~"}, false, {x(108)}},
    {{"\x1b[1;6Q"}, false, {x(95)}},
    // The cursor pad in all its forms.
    {{"\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~"}, false,
     {x(71), x(79), x(71), x(79), x(71), x(79), x(71), x(79)}},
    {{"\x1b[A\x1b[B\x1b[C\x1b[D\x1bOA\x1bOB\x1bOC\x1bOD"}, false,
     {x(72), x(80), x(77), x(75), x(72), x(80), x(77), x(75)}},
    {{"\x1b[5~\x1b[6~\x1b[2~\x1b[3~"}, false, {x(73), x(81), x(82), x(83)}},
    {{"\x1b[1;2A"}, false, {x(72)}},
    {{"\x1b[1;5H\x1b[1;5F\x1b[1;5~\x1b[4;5~\x1b[7^"}, false, {x(119), x(117), x(119), x(117), x(119)}},
    {{"\x1b[1;5D\x1b[1;5C\x1b[5;5~\x1b[6;5~"}, false, {x(115), x(116), x(132), x(118)}},
    {{"\x1b[1;5A\x1b[1;5B\x1b[2;5~\x1b[3;5~\x1b[2;3~\x1b[3;3~"}, false, {x(141), x(145), x(146), x(147), x(162), x(163)}},
    {{"\x1b[E\x1bOE\x1b[1;5E\x1b[1;3E"}, false, {x(76), x(76), x(143), t(5)}},
    // Alt with the cursor pad: the one-character codes.
    {{"\x1b[1;3F\x1b[1;3B\x1b[6;3~\x1b[1;3D\x1b[1;3C\x1b[1;3H\x1b[1;3A\x1b[5;3~"}, false,
     {t(1), t(2), t(3), t(4), t(6), t(7), t(8), t(9)}},
    // Alt-digits, Alt-minus, Alt-equals, Alt-letters.
    {{"\x1b" "1\x1b" "9\x1b" "0"}, false, {x(120), x(128), x(129)}},
    {{"\x1b[49;3u\x1b[48;3u"}, false, {x(120), x(129)}},
    {{"\x1b-\x1b="}, false, {x(130), x(131)}},
    {{"\x1bq\x1bm\x1b" "a\x1b" "A"}, false, {x(16), x(50), x(30), x(30)}},
    {{"\x1b;\x1b\x7f\x1b\r"}, false, {x(254), x(14), x(28)}},
    // Ctrl-PrtSc.
    {{"\x10"}, false, {x(114)}},
    {{"\x1c"}, false, {x(114)}},
    {{"\x1b[57361;5u"}, false, {x(114)}},
    // The Ctrl-] prefix: once for Alt, twice for Ctrl, a third time to cancel.
    {{"\x1d\x1bOP"}, false, {x(104)}},
    {{"\x1d\x1d\x1bOP"}, false, {x(94)}},
    {{"\x1d" "1"}, false, {x(120)}},
    {{"\x1d\x1d\x1b[H"}, false, {x(119)}},
    {{"\x1d" "a"}, false, {x(30)}},
    {{"\x1d\x1d" "p"}, false, {x(114)}},
    {{"\x1d\x1d\x1dx"}, false, {t('x')}},
    {{"\x1d", "\x1d", "\x1b[1;2P"}, false, {x(94)}},
    {{"\x1d\x1b[2~" "b"}, false, {x(162), t('b')}},
    {{"\x1d\x1d\x1b[2~"}, false, {x(Scan::CtrlIns)}},
    {{"\x1b[93;5u\x1bOP"}, false, {x(104)}},
    // One-character keys.
    {{"\x7f\x08"}, false, {t(8), t(8)}},
    // Byte 0a is Ctrl-J (code 10), never Enter; the PC's Ctrl-Enter gives 10 too.
    {{"\r\n\x1bOM\x1b[106;5u\x1b[13;5u"}, false, {t(13), t(10), t(13), t(10), t(10)}},
    {{"\t\x1b[Z"}, false, {t(9), x(15)}},
    {{"\x01\x03\x11\x13\x1a\x1e\x1f"}, false, {t(1), t(3), t(17), t(19), t(26), t(30), t(31)}},
    {{" ~"}, false, {t(' '), t('~')}},
    // UTF-8 characters the code page has, and some it has not.
    {{"\xe2\x94\x8c"}, false, {t(218)}},
    {{"\xe2\x8c\x82"}, false, {t(127)}},
    {{"\xc3\xa9\xe2\x96\x91\xe2\x98\xba\xc2\xa0"}, false, {t(130), t(176), t(1), t(255)}},
    {{"\xe2\x82\xac" "a"}, false, {t('a')}},
    {{"\xff\x80\xc0\xafz"}, false, {t('z')}},
    {{"\xc3" "A"}, false, {t('A')}},
    {{"\xe0\x80\xafq"}, false, {t('q')}},
    {{"a\xe2\x94", "\x8c"}, false, {t('a'), t(218)}},
    {{"\x1b\xc3\xa9" "b"}, false, {x(254), t('b')}},
    // Esc alone, ESC ESC, and the kitty keyboard protocol.
    {{"\x1b"}, true, {t(27)}},
    {{"\x1b\x1b"}, true, {t(27), t(27)}},
    {{"\x1b\x1b[A"}, false, {t(27), x(72)}},
    {{"\x1b", "\x1b"}, true, {t(27), t(27)}},
    {{"\x1b[27u"}, false, {t(27)}},
    {{"\x1b[97;5u\x1b[122;5u\x1b[112;5u"}, false, {t(1), t(26), x(114)}},
    {{"\x1b[13u\x1b[9u\x1b[127u"}, false, {t(13), t(9), t(8)}},
    {{"\x1b[97;7u"}, false, {x(30)}},
    // kitty's own keypad codes: Enter, the cursor pad, the digits and signs, 5.
    {{"\x1b[57414u\x1b[57417u\x1b[57418u\x1b[57419u\x1b[57420u\x1b[57421u"}, false,
     {t(13), x(75), x(77), x(72), x(80), x(73)}},
    {{"\x1b[57422u\x1b[57423u\x1b[57424u\x1b[57425u\x1b[57426u\x1b[57427u"}, false,
     {x(81), x(71), x(79), x(82), x(83), x(76)}},
    {{"\x1b[57399u\x1b[57408u\x1b[57409u\x1b[57410u\x1b[57411u\x1b[57412u\x1b[57413u\x1b[57415u"}, false,
     {t('0'), t('9'), t('.'), t('/'), t('*'), t('-'), t('+'), t('=')}},
    {{"\x1b[57424;3u\x1b[57419;3u\x1b[57423;5u\x1b[57400;3u"}, false, {t(1), t(8), x(119), x(120)}},
    // The keypad in application mode with Num Lock on: Enter, the digits and
    // the signs are the typed keys; its cursor keys are the cursor pad's.
    {{"\x1bOM\x1bOp\x1bOq\x1bOr\x1bOs\x1bOt\x1bOu\x1bOv\x1bOw\x1bOx\x1bOy"}, false,
     {t(13), t('0'), t('1'), t('2'), t('3'), t('4'), t('5'), t('6'), t('7'), t('8'), t('9')}},
    {{"\x1bOn\x1bOk\x1bOm\x1bOj\x1bOo\x1bOX\x1bOl"}, false, {t('.'), t('+'), t('-'), t('*'), t('/'), t('='), t(',')}},
    {{"\x1bOA\x1bOH\x1b[5~\x1bOE\x1b[2~"}, false, {x(72), x(71), x(73), x(76), x(82)}},
    // F11 and F12 with their modifiers are the PC's codes 133-140.
    {{"\x1b[23~\x1b[24~\x1b[23;2~\x1b[24;2~\x1b[23;5~\x1b[24;5~\x1b[23;3~\x1b[24;3~"}, false,
     {x(133), x(134), x(135), x(136), x(137), x(138), x(139), x(140)}},
    {{"\x1d\x1b[24~"}, false, {x(140)}},
    // Keys the PC keyboard lacks and sequences the decoder does not know are
    // whole keys of their own that do nothing, so a wait for any key ends.
    {{"\x1b[99~x"}, false, {x(254), t('x')}},
    {{"\x1b[1;2P\x1b[25;2~\x1b[57376u"}, false, {x(84), x(84), x(254)}},
    {{"\x1b[1;5Z\x1bOz\x1b[12;34;56;78;90;12;34;56;78;90;12;34;56;78;90;12;34;56;78;90z" "d"}, false,
     {x(148), x(254), x(254), t('d')}},
    {{"\x1b[1;5\x1b[B"}, false, {x(254), x(80)}},
    {{"\x1b[[Z"}, false, {x(254)}},
    {{"\x1d\x1b[99~" "a"}, false, {x(254), t('a')}},
    {{std::string(1, '\0') + "\x1b[32;5u\x1b[49;5u"}, false, {x(3), x(3), x(254)}},
    // What is not a key at all is swallowed whole: a paste (its bytes never
    // keys), the end of a paste that never began, the terminal's answers,
    // characters code page 437 lacks.
    {{"\x1b[200~" "y\x1b\x1b[A\r\x1b[201~" "z\x1b[201~"}, false, {t('z')}},
    {{"\x1b[?1049;2$y\x1b[>0;276;0c" "z"}, false, {t('z')}},
    // Sequences split across reads.
    {{"\x1b", "[A"}, false, {x(72)}},
    {{"\x1b[1;", "5H"}, false, {x(119)}},
    {{"\x1bO", "P"}, false, {x(59)}},
    {{"\x1b[", "[", "B"}, false, {x(60)}},
    // What the escape delay does to unfinished sequences.
    {{"\x1bO"}, true, {x(24)}},
    {{"\x1b["}, true, {x(254)}},
    {{"\x1b[1;5"}, true, {x(254)}},
    {{"\xe2\x94"}, true, {}},
};

TEST(KeyDecoder, EverySequenceGivesItsKeys) {
    for (const Case& c : cases) EXPECT_EQ(decode(c), c.keys) << show(c.reads);
}

TEST(KeyDecoder, AnySplitOfTheBytesGivesTheSameKeys) {
    for (const Case& c : cases) {
        std::string whole;
        for (const std::string& bytes : c.reads) whole += bytes;
        for (std::size_t cut = 1; cut < whole.size(); ++cut) {
            const Case split{{whole.substr(0, cut), whole.substr(cut)}, c.silenceAfter, {}};
            EXPECT_EQ(decode(split), c.keys) << show(c.reads) << " cut at " << cut;
        }
        KeyDecoder byteByByte;
        for (char ch : whole) byteByByte.feed(std::string(1, ch));
        if (c.silenceAfter) byteByByte.expire();
        EXPECT_EQ(drain(byteByByte), c.keys) << show(c.reads) << " byte by byte";
    }
}

TEST(KeyDecoder, OnTheLinuxConsoleCsiPIsThePauseKey) {
    KeyDecoder console(true);
    console.feed("\x1b[P\x1b[[A\x1b[1;2P" "a");
    EXPECT_EQ(drain(console), (std::vector<KeyCode>{x(59), x(84), t('a')}));
    KeyDecoder other;
    other.feed("\x1b[P");
    EXPECT_EQ(drain(other), std::vector<KeyCode>{x(59)});
}

TEST(KeyDecoder, WaitsOnlyWhileASequenceIsUnfinished) {
    KeyDecoder decoder;
    decoder.feed("a");
    EXPECT_FALSE(decoder.waitingForMore());
    decoder.feed("\x1b");
    EXPECT_TRUE(decoder.waitingForMore());
    EXPECT_EQ(decoder.next(), t('a'));
    EXPECT_EQ(decoder.next(), std::nullopt);  // no Esc before the silence
    decoder.feed("[1;");
    EXPECT_TRUE(decoder.waitingForMore());
    decoder.feed("3P");
    EXPECT_FALSE(decoder.waitingForMore());
    EXPECT_EQ(decoder.next(), x(104));
    decoder.feed("\x1b");
    decoder.expire();
    EXPECT_FALSE(decoder.waitingForMore());
    EXPECT_EQ(decoder.next(), t(27));
}

TEST(KeyDecoder, AnEndlessSequenceIsOneUnknownKeyAndDoesNotPileUp) {
    KeyDecoder decoder;
    decoder.feed("\x1b[");
    for (int i = 0; i < 1000; ++i) decoder.feed("1;");
    EXPECT_TRUE(decoder.waitingForMore());  // so a silence can end it
    decoder.feed("2~a");
    const std::vector<KeyCode> keys = drain(decoder);
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), x(Scan::OtherKey));
    EXPECT_EQ(keys.back(), t('a'));
    EXPECT_LT(keys.size(), 100u);
    // Cut off by a silence, it lets the next key through.
    decoder.feed("\x1b[" + std::string(100, '1'));
    decoder.expire();
    decoder.feed("b");
    EXPECT_EQ(drain(decoder), (std::vector<KeyCode>{x(Scan::OtherKey), t('b')}));
}

TEST(KeyDecoder, TellsTheStartUpAnswersApart) {
    KeyDecoder kitty;
    kitty.feed("q\x1b[?0u\x1b[?62;22c" "r");
    EXPECT_TRUE(kitty.kittyKeyboardAnswered());
    EXPECT_TRUE(kitty.deviceAttributesAnswered());
    EXPECT_EQ(drain(kitty), (std::vector<KeyCode>{t('q'), t('r')}));

    KeyDecoder plain;
    plain.feed("\x1b[?64;1;2c");
    plain.feed("\x1b[?1u");  // too late: only an answer before the attributes counts
    EXPECT_TRUE(plain.deviceAttributesAnswered());
    EXPECT_FALSE(plain.kittyKeyboardAnswered());
    EXPECT_EQ(plain.next(), std::nullopt);
}

}  // namespace
