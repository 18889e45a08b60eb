#include "platform/terminal/key_decoder.h"

#include <array>
#include <vector>

#include "platform/cp437.h"

namespace {

using Named = KeyDecoder::Named;
constexpr std::uint8_t shift = KeyDecoder::shift, alt = KeyDecoder::alt, ctrl = KeyDecoder::ctrl;
constexpr std::uint8_t escByte = 0x1b;
constexpr std::uint8_t prefixByte = 0x1d;  // Ctrl-]

constexpr KeyCode typed(std::uint8_t c) { return KeyCode::typed(c); }
constexpr KeyCode ext(std::uint8_t s) { return KeyCode::extended(s); }
constexpr KeyCode none{};

// What a named key gives alone (or with Shift), with Ctrl and with Alt, as
// the PC keyboard gives them; `other` where the PC has no such chord.
struct NamedForms {
    KeyCode plain, withCtrl, withAlt;
};
constexpr KeyCode other = ext(Scan::OtherKey);
// The most parameter bytes a sequence of a key or a mouse report holds, with
// room to spare ("<64;9999;9999" is 13).
constexpr std::size_t longestCsiBody = 32;
constexpr std::array<NamedForms, 16> namedForms{{
    {ext(Scan::Home), ext(Scan::CtrlHome), typed(7)},
    {ext(Scan::End), ext(Scan::CtrlEnd), typed(1)},
    {ext(Scan::Up), ext(Scan::CtrlUp), typed(8)},
    {ext(Scan::Down), ext(Scan::CtrlDown), typed(2)},
    {ext(Scan::Left), ext(Scan::CtrlLeft), typed(4)},
    {ext(Scan::Right), ext(Scan::CtrlRight), typed(6)},
    {ext(Scan::PgUp), ext(Scan::CtrlPgUp), typed(9)},
    {ext(Scan::PgDn), ext(Scan::CtrlPgDn), typed(3)},
    {ext(Scan::Ins), ext(Scan::CtrlIns), ext(Scan::AltIns)},
    {ext(Scan::Del), ext(Scan::CtrlDel), ext(Scan::AltDel)},
    {typed(Code::Esc), other, ext(Scan::AltEsc)},
    {typed(Code::Enter), typed(Code::LineFeed), ext(Scan::AltEnter)},
    {typed(Code::Tab), ext(Scan::CtrlTab), ext(Scan::AltTab)},
    {typed(Code::Backspace), other, ext(Scan::AltBackspace)},
    // PrtSc alone prints the screen on the PC and gives no key.
    {none, ext(Scan::CtrlPrtSc), none},
    // The keypad's 5 without Num Lock; Alt with it is code 5.
    {ext(Scan::KeypadCentre), ext(Scan::CtrlKeypadCentre), typed(5)},
}};

// The PC keyboard's scan codes of the letters a to z, which Alt-letter gives.
constexpr std::array<std::uint8_t, 26> letterScan{30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                  49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

KeyCode altCharacter(char32_t c) {
    if (c >= '1' && c <= '9') return ext(static_cast<std::uint8_t>(Scan::Alt1 + (c - '1')));
    if (c == '0') return ext(Scan::Alt0);
    if (c == '-') return ext(Scan::AltMinus);
    if (c == '=') return ext(Scan::AltEquals);
    if (c >= 'a' && c <= 'z') return ext(letterScan[c - 'a']);
    if (c >= 'A' && c <= 'Z') return ext(letterScan[c - 'A']);
    return other;
}

// The control byte a Ctrl chord makes, as xterm makes it; -1 where none.
int ctrlByte(char32_t c) {
    if (c >= '@' && c <= '_') return static_cast<int>(c - '@');
    if (c >= 'a' && c <= 'z') return static_cast<int>(c - '`');
    if (c >= '3' && c <= '7') return static_cast<int>(c - '3' + 0x1b);
    switch (c) {
    case ' ':
    case '2': return 0;
    case '8':
    case '?': return 0x7f;
    case '/':
    case '-': return 0x1f;
    default: return -1;
    }
}

// A Ctrl chord's control byte as the editor's key.
KeyCode fromCtrlByte(int byte) {
    switch (byte) {
    case -1: return other;
    case 0: return ext(Scan::CtrlTwo);  // Ctrl-2, Ctrl-@ and Ctrl-Space: the NUL byte
    case 0x10:  // Ctrl-P: no terminal sends Ctrl-PrtSc, so Ctrl-P stands for it
    case 0x1c:  // what the Linux console sends for Ctrl-PrtSc
        return ext(Scan::CtrlPrtSc);
    case 0x7f: return typed(Code::Backspace);
    default: return typed(static_cast<std::uint8_t>(byte));
    }
}

std::uint8_t modifiersOf(int parameter) {
    return parameter >= 2 ? static_cast<std::uint8_t>((parameter - 1) & (shift | alt | ctrl)) : 0;
}

// The numbers of a CSI sequence's parameters; a sub-parameter after ':'
// is skipped, an empty parameter is 0.
std::vector<int> parameters(std::string_view body) {
    std::vector<int> out{0};
    bool sub = false;
    for (char ch : body) {
        if (ch == ';') {
            out.push_back(0);
            sub = false;
        } else if (ch == ':') {
            sub = true;
        } else if (ch >= '0' && ch <= '9' && !sub && out.back() < 10'000'000) {
            out.back() = out.back() * 10 + (ch - '0');
        }
    }
    return out;
}

// The keys of the sequences CSI n ~ (xterm, tmux, rxvt and the Linux console);
// Shift is the Linux console's Shift-F1..F8.
struct TildeKey {
    int number;
    Named key;
    std::uint8_t modifiers;
};
constexpr std::array<TildeKey, 28> tildeKeys{{
    {1, Named::home, 0},      {2, Named::insert, 0},  {3, Named::del, 0},      {4, Named::end, 0},
    {5, Named::pageUp, 0},    {6, Named::pageDown, 0}, {7, Named::home, 0},     {8, Named::end, 0},
    {11, Named::f1, 0},       {12, Named::f2, 0},      {13, Named::f3, 0},      {14, Named::f4, 0},
    {15, Named::f5, 0},       {17, Named::f6, 0},      {18, Named::f7, 0},      {19, Named::f8, 0},
    {20, Named::f9, 0},       {21, Named::f10, 0},     {23, Named::f11, 0},     {24, Named::f12, 0},
    {25, Named::f1, shift},   {26, Named::f2, shift},  {28, Named::f3, shift},  {29, Named::f4, shift},
    {31, Named::f5, shift},   {32, Named::f6, shift},  {33, Named::f7, shift},  {34, Named::f8, shift},
}};

// The keys of the one-letter finals of CSI and SS3 sequences.
std::optional<Named> letterKey(char final) {
    switch (final) {
    case 'A': return Named::up;
    case 'B': return Named::down;
    case 'C': return Named::right;
    case 'D': return Named::left;
    case 'H': return Named::home;
    case 'F': return Named::end;
    case 'P': return Named::f1;
    case 'Q': return Named::f2;
    case 'R': return Named::f3;
    case 'S': return Named::f4;
    case 'E': return Named::keypadCentre;  // xterm's keypad 5 without Num Lock
    default: return std::nullopt;
    }
}

// The keypad in application mode with Num Lock on sends SS3 and a letter for
// the characters on its keys (VT220 numbering: SS3 p is 0 ... SS3 y is 9).
constexpr std::string_view applicationKeypadFinals = "pqrstuvwxynkmjoXl";
constexpr std::string_view applicationKeypadCharacters = "0123456789.+-*/=,";

}  // namespace

void KeyDecoder::feed(std::string_view bytes) {
    pending_.append(bytes);
    decode();
}

std::optional<KeyCode> KeyDecoder::next() {
    while (!keys_.empty()) {
        const InputEvent event = keys_.front();
        keys_.pop_front();
        if (const KeyCode* key = std::get_if<KeyCode>(&event)) return *key;
    }
    return std::nullopt;
}

std::optional<InputEvent> KeyDecoder::nextInput() {
    if (keys_.empty()) return std::nullopt;
    InputEvent event = keys_.front();
    keys_.pop_front();
    return event;
}

void KeyDecoder::expire() {
    skippingCsi_ = false;  // a silence ends an overlong sequence too
    if (pending_.empty()) return;
    std::string unfinished;
    unfinished.swap(pending_);
    if (unfinished.size() == 1 && unfinished[0] == escByte) {
        named(Named::escape, 0);
    } else if (unfinished.size() == 2 && unfinished[0] == escByte) {
        character(static_cast<std::uint8_t>(unfinished[1]), alt);  // ESC [ or ESC O typed with Alt
    } else if (unfinished[0] == escByte) {
        emit(other);  // a cut-off sequence: one key the editor does not know
    }
    // An unfinished UTF-8 character is dropped.
}

void KeyDecoder::decode() {
    std::size_t at = 0;
    while (at < pending_.size()) {
        const Step step = decodeOne(std::string_view(pending_).substr(at));
        if (step.kind == Step::Kind::needMore) break;
        at += step.consumed;
    }
    pending_.erase(0, at);
}

KeyDecoder::Step KeyDecoder::decodeOne(std::string_view in) {
    if (pasting_) {
        const std::size_t taken = paste_.take(in);
        if (paste_.finished()) {
            pasting_ = false;
            keys_.push_back(paste_.finish());
        }
        return {Step::Kind::done, taken};
    }
    const auto byte = static_cast<std::uint8_t>(in[0]);
    if (skippingCsi_) {
        if (byte >= 0x20 && byte <= 0x3f) return {Step::Kind::done, 1};
        skippingCsi_ = false;
        if (byte >= 0x40 && byte <= 0x7e) return {Step::Kind::done, 1};  // its final byte
    }
    if (byte == escByte) return decodeEscape(in);
    if (byte < 0x20 || byte == 0x7f) {
        controlByte(byte, 0);
        return {Step::Kind::done, 1};
    }
    if (byte < 0x80) {
        character(byte, 0);
        return {Step::Kind::done, 1};
    }
    return decodeUtf8(in, 0, 0);
}

KeyDecoder::Step KeyDecoder::decodeEscape(std::string_view in) {
    if (in.size() < 2) return {Step::Kind::needMore};
    const auto second = static_cast<std::uint8_t>(in[1]);
    if (second == escByte) {
        named(Named::escape, 0);  // the second ESC starts what follows
        return {Step::Kind::done, 1};
    }
    if (second == '[') return decodeCsi(in);
    if (second == 'O') return decodeSs3(in);
    if (second < 0x20 || second == 0x7f) {
        controlByte(second, alt);
        return {Step::Kind::done, 2};
    }
    if (second < 0x80) {
        character(second, alt);
        return {Step::Kind::done, 2};
    }
    return decodeUtf8(in, 1, alt);
}

KeyDecoder::Step KeyDecoder::decodeCsi(std::string_view in) {
    std::size_t i = 2;
    if (i < in.size() && in[i] == 'M') return decodeLegacyMouse(in);
    if (i < in.size() && in[i] == '[') {
        // The Linux console's F1-F5: CSI [ A .. CSI [ E.
        if (i + 1 >= in.size()) return {Step::Kind::needMore};
        const char final = in[i + 1];
        if (final >= 'A' && final <= 'E')
            named(static_cast<Named>(static_cast<int>(Named::f1) + (final - 'A')), 0);
        else
            emit(other);
        return {Step::Kind::done, i + 2};
    }
    // Parameter and intermediate bytes, then one final byte.
    while (i < in.size() && static_cast<std::uint8_t>(in[i]) >= 0x20 && static_cast<std::uint8_t>(in[i]) <= 0x3f) ++i;
    if (i >= in.size()) {
        if (i - 2 <= longestCsiBody) return {Step::Kind::needMore};
        // Longer than any key or report: one key the editor does not know,
        // whose further parameter bytes are passed over as they come, so
        // they never pile up unread.
        emit(other);
        skippingCsi_ = true;
        return {Step::Kind::done, i};
    }
    const auto final = static_cast<std::uint8_t>(in[i]);
    if (final < 0x40 || final > 0x7e) {
        // Broken off by a byte no sequence holds: what came so far is one
        // key the editor does not know, and that byte starts the next key.
        emit(other);
        return {Step::Kind::done, i};
    }
    if (i - 2 > longestCsiBody)
        emit(other);  // as it would be had it come in pieces
    else
        finishCsi(in.substr(2, i - 2), static_cast<char>(final));
    return {Step::Kind::done, i + 1};
}

void KeyDecoder::finishCsi(std::string_view body, char final) {
    const char marker = !body.empty() && body[0] >= '<' && body[0] <= '?' ? body[0] : '\0';
    if (marker == '<' && (final == 'M' || final == 'm')) {
        const std::vector<int> p = parameters(body.substr(1));
        if (p.size() == 3) mouseReport(p[0], p[1], p[2], final == 'm');
        return;
    }
    if (marker == '?') {
        // Answers to the start-up queries, not keys.
        if (final == 'c') deviceAttributes_ = true;
        if (final == 'u' && !deviceAttributes_) kitty_ = true;
        return;
    }
    bool intermediate = false;
    for (char ch : body) intermediate = intermediate || (ch >= 0x20 && ch <= 0x2f);
    if (marker != '\0' || intermediate) return;  // some other answer, or a sequence no key sends

    const std::vector<int> p = parameters(body);
    const int first = p[0];
    const std::uint8_t modifiers = modifiersOf(p.size() > 1 ? p[1] : 0);
    if (linuxConsole_ && final == 'P' && body.empty()) return;  // the Pause key: nothing
    if (auto key = letterKey(final)) {
        named(*key, modifiers);
        return;
    }
    switch (final) {
    case 'Z':
        named(Named::tab, static_cast<std::uint8_t>(modifiers | shift));
        return;
    case 'u':
        // The kitty keyboard protocol: CSI code ; modifiers u.
        switch (first) {
        case 27: named(Named::escape, modifiers); return;
        case 13: named(Named::enter, modifiers); return;
        case 9: named(Named::tab, modifiers); return;
        case 8:
        case 127: named(Named::backspace, modifiers); return;
        case 57361: named(Named::printScreen, modifiers); return;
        }
        if (kittyKeypad(first, modifiers)) return;
        if (first >= 0x20 && first < 0x110000 && !(first >= 0xE000 && first <= 0xF8FF))
            character(static_cast<char32_t>(first), modifiers);
        else
            emit(other);  // kitty's codes of keys the PC lacks (F13 and up, media keys)
        return;
    case '~':
    case '^':
    case '@': {
        if (first == 27 && p.size() > 2 && final == '~') {
            // xterm's other-keys form: CSI 27 ; modifiers ; code ~.
            character(static_cast<char32_t>(p[2]), modifiers);
            return;
        }
        // rxvt marks Ctrl with ^ and Ctrl-Shift with @ in place of ~.
        const std::uint8_t rxvt = final == '^' ? ctrl : final == '@' ? ctrl | shift : 0;
        for (const TildeKey& t : tildeKeys) {
            if (t.number == first) {
                named(t.key, static_cast<std::uint8_t>(modifiers | rxvt | t.modifiers));
                return;
            }
        }
        if (first == 200) {
            // A paste begins: what follows up to CSI 201~ is its text. It
            // uses up the prefix, as a key does.
            takePrefix();
            pasting_ = true;
            paste_.start();
            return;
        }
        // The end of a paste that never began holds no key; any other number
        // is a key the editor does not know.
        if (first != 201) emit(other);
        return;
    }
    default:
        emit(other);
    }
}

// kitty's own codes for the keypad, sent while its keyboard protocol is on.
bool KeyDecoder::kittyKeypad(int code, std::uint8_t modifiers) {
    constexpr int firstKey = 57399, enterKey = 57414, firstPadKey = 57417, centreKey = 57427;
    // 57399-57415: the digits 0-9, then . / * - +, Enter, =.
    constexpr std::string_view characters = "0123456789./*-+\r=";
    constexpr std::array<Named, 10> padKeys{Named::left,   Named::right,    Named::up,  Named::down,   Named::pageUp,
                                            Named::pageDown, Named::home, Named::end, Named::insert, Named::del};
    if (code == enterKey) {
        named(Named::enter, modifiers);
    } else if (code >= firstKey && code < firstKey + static_cast<int>(characters.size())) {
        character(static_cast<unsigned char>(characters[static_cast<std::size_t>(code - firstKey)]), modifiers);
    } else if (code >= firstPadKey && code < firstPadKey + static_cast<int>(padKeys.size())) {
        named(padKeys[static_cast<std::size_t>(code - firstPadKey)], modifiers);
    } else if (code == centreKey) {
        named(Named::keypadCentre, modifiers);
    } else {
        return false;
    }
    return true;
}

// The report of terminals without the SGR form: CSI M and three bytes, each
// 32 more than the button bits, the column and the row.
KeyDecoder::Step KeyDecoder::decodeLegacyMouse(std::string_view in) {
    if (in.size() < 6) return {Step::Kind::needMore};
    const auto value = [&](std::size_t at) { return static_cast<std::uint8_t>(in[at]) - 32; };
    const int buttons = value(3);
    // Button bits 3 without motion are a release; which button went up is not told.
    mouseReport(buttons, value(4), value(5), (buttons & 0x23) == 3);
    return {Step::Kind::done, 6};
}

// The button bits of a report: 0-2 the left, middle and right button (3 none),
// 4, 8 and 16 the modifiers (ignored), 32 motion, 64 the wheel, 128 the
// extra buttons (ignored, as is the wheel's sideways tilt).
void KeyDecoder::mouseReport(int buttons, int column, int row, bool released) {
    using Action = MouseEvent::Action;
    if (buttons < 0 || (buttons & 128) || column < 1 || row < 1) return;
    MouseEvent event;
    event.row = row;
    event.column = column;
    if (buttons & 64) {
        if ((buttons & 3) > 1 || released) return;
        event.action = (buttons & 3) == 0 ? Action::wheelUp : Action::wheelDown;
        event.button = MouseEvent::Button::none;
    } else {
        event.button = static_cast<MouseEvent::Button>(buttons & 3);
        event.action = released ? Action::release : (buttons & 32) ? Action::drag : Action::press;
    }
    takePrefix();  // a click or a turn of the wheel uses up the prefix, as a key does
    keys_.push_back(event);
}

KeyDecoder::Step KeyDecoder::decodeSs3(std::string_view in) {
    std::size_t i = 2;
    while (i < in.size() && in[i] >= '0' && in[i] <= '9') ++i;  // Konsole's modifier: SS3 5 P
    if (i >= in.size()) return {Step::Kind::needMore};
    const char final = in[i];
    if (final < 0x40 || final > 0x7e) {
        character('O', alt);  // it was Alt-O
        return {Step::Kind::done, 2};
    }
    const std::uint8_t modifiers = modifiersOf(parameters(in.substr(2, i - 2))[0]);
    if (auto key = letterKey(final))
        named(*key, modifiers);
    else if (final == 'M')
        named(Named::enter, modifiers);  // keypad Enter
    else if (const auto at = applicationKeypadFinals.find(final); at != std::string_view::npos)
        character(static_cast<unsigned char>(applicationKeypadCharacters[at]), modifiers);
    else
        emit(other);
    return {Step::Kind::done, i + 1};
}

KeyDecoder::Step KeyDecoder::decodeUtf8(std::string_view in, std::size_t start, std::uint8_t modifiers) {
    const auto lead = static_cast<std::uint8_t>(in[start]);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return {Step::Kind::done, start + 1};  // not the start of a character: ignored
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (start + k >= in.size()) return {Step::Kind::needMore};
        const auto next = static_cast<std::uint8_t>(in[start + k]);
        if ((next & 0xC0) != 0x80) return {Step::Kind::done, start + k};  // cut short: ignored
        c = (c << 6) | (next & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return {Step::Kind::done, start + length};  // overlong or not a character: ignored
    character(c, modifiers);
    return {Step::Kind::done, start + length};
}

void KeyDecoder::controlByte(std::uint8_t byte, std::uint8_t modifiers) {
    switch (byte) {
    case 0x08:
    case 0x7f: named(Named::backspace, modifiers); return;
    case 0x09: named(Named::tab, modifiers); return;
    // Byte 0a is Ctrl-J, never Enter: no terminal sends it for Enter in raw mode.
    case 0x0d: named(Named::enter, modifiers); return;
    case escByte: named(Named::escape, modifiers); return;
    }
    // Every other control byte is a Ctrl chord of the character 64 above it
    // (96 above for the letters), so the prefix and Alt can modify it.
    const char32_t base = byte >= 1 && byte <= 26 ? byte + 0x60u : byte + 0x40u;
    character(base, static_cast<std::uint8_t>(modifiers | ctrl));
}

void KeyDecoder::character(char32_t c, std::uint8_t modifiers) {
    if ((modifiers & (ctrl | alt)) == ctrl && ctrlByte(c) == prefixByte) {
        prefix();
        return;
    }
    modifiers |= takePrefix();
    if (modifiers & alt) {
        emit(altCharacter(c));
    } else if (modifiers & ctrl) {
        emit(fromCtrlByte(ctrlByte(c)));
    } else if (c < 0x20) {
        controlByte(static_cast<std::uint8_t>(c), modifiers);
    } else if (c < 0x7f) {
        emit(typed(static_cast<std::uint8_t>(c)));
    } else if (c == 0x7f) {
        emit(typed(Code::Backspace));
    } else if (auto code = cp437::fromUnicode(c)) {
        emit(typed(*code));
    } else {
        emit(none);  // a character code page 437 lacks
    }
}

void KeyDecoder::named(Named key, std::uint8_t modifiers) {
    modifiers |= takePrefix();
    const int index = static_cast<int>(key);
    if (key <= Named::f10) {
        // Alt wins over Ctrl, Ctrl over Shift.
        const std::uint8_t base = modifiers & alt    ? Scan::AltF1
                                  : modifiers & ctrl ? Scan::CtrlF1
                                  : modifiers & shift ? Scan::ShiftF1
                                                      : Scan::F1;
        emit(ext(static_cast<std::uint8_t>(base + index)));
        return;
    }
    if (key <= Named::f12) {
        // The PC numbers F11 and F12 apart from F1-F10, two codes per modifier.
        const std::uint8_t base = modifiers & alt    ? Scan::AltF11
                                  : modifiers & ctrl ? Scan::CtrlF11
                                  : modifiers & shift ? Scan::ShiftF11
                                                      : Scan::F11;
        emit(ext(static_cast<std::uint8_t>(base + index - static_cast<int>(Named::f11))));
        return;
    }
    const NamedForms& forms = namedForms[static_cast<std::size_t>(index - static_cast<int>(Named::home))];
    if (modifiers & alt)
        emit(forms.withAlt);
    else if (modifiers & ctrl)
        emit(forms.withCtrl);
    else if (key == Named::tab && (modifiers & shift))
        emit(ext(Scan::ShiftTab));
    else
        emit(forms.plain);
}

void KeyDecoder::emit(KeyCode key) {
    takePrefix();  // every key uses up the prefix, one that gives nothing too
    if (key != none) keys_.push_back(key);
}

void KeyDecoder::prefix() { prefixes_ = prefixes_ == 2 ? 0 : prefixes_ + 1; }

std::uint8_t KeyDecoder::takePrefix() {
    const int count = prefixes_;
    prefixes_ = 0;
    return count == 1 ? alt : count == 2 ? ctrl : 0;
}
