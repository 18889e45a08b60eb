#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input_event.h"
#include "platform/terminal/paste_collector.h"

// Turns the bytes a terminal sends into the editor's key codes. Bytes go in
// as they are read, keys come out in order. When the bytes so far end in an
// unfinished sequence (a lone ESC, part of a CSI or SS3 sequence, part of a
// UTF-8 character) the decoder waits for more; the caller calls expire()
// after `escapeDelay` of silence, which makes a lone ESC the Esc key.
//
// Mouse reports (SGR form CSI < b;x;y M/m, and the older CSI M b x y) and
// bracketed pastes (CSI 200~ text CSI 201~, one PasteEvent each; none of its
// bytes acts as a key) come out in the same order as the keys around them.
//
// It also takes in the two answers the console asks for at start: the kitty
// keyboard protocol's flags and the device attributes.
class KeyDecoder {
public:
    static constexpr std::chrono::milliseconds escapeDelay{25};

    // `linuxConsole`: the bytes come from the Linux console, where CSI P is
    // the Pause key rather than F1.
    explicit KeyDecoder(bool linuxConsole = false) : linuxConsole_(linuxConsole) {}

    void feed(std::string_view bytes);
    // The next decoded key, or nothing while no whole key has arrived. Mouse
    // reports and pastes before it are dropped: whoever asks for keys alone
    // has no use for them.
    std::optional<KeyCode> next();
    // The next decoded key, mouse report or paste.
    std::optional<InputEvent> nextInput();
    // True while the bytes read so far end in an unfinished sequence.
    bool waitingForMore() const { return !pending_.empty() || skippingCsi_; }
    // The silence after an unfinished sequence ran out: a lone ESC is Esc,
    // ESC [ and ESC O are Alt-[ and Alt-O, any other cut-off sequence is a
    // key the editor does not know, and an unfinished character is dropped.
    void expire();

    // True once the terminal answered the device-attributes query.
    bool deviceAttributesAnswered() const { return deviceAttributes_; }
    // True when the kitty keyboard protocol answered before the device
    // attributes did, so the terminal speaks it.
    bool kittyKeyboardAnswered() const { return kitty_; }

    // Modifier bits as the xterm modifier parameter counts them (m - 1).
    enum Modifier : std::uint8_t { shift = 1, alt = 2, ctrl = 4 };
    // The keys that have a name rather than a character.
    enum class Named : std::uint8_t {
        f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
        home, end, up, down, left, right, pageUp, pageDown, insert, del,
        escape, enter, tab, backspace, printScreen, keypadCentre,
    };

private:
    struct Step {
        enum class Kind { done, needMore } kind;
        std::size_t consumed = 0;
    };

    void decode();
    Step decodeOne(std::string_view in);
    Step decodeEscape(std::string_view in);
    Step decodeCsi(std::string_view in);
    Step decodeSs3(std::string_view in);
    Step decodeUtf8(std::string_view in, std::size_t start, std::uint8_t modifiers);
    void finishCsi(std::string_view body, char final);
    bool kittyKeypad(int code, std::uint8_t modifiers);
    Step decodeLegacyMouse(std::string_view in);
    void mouseReport(int buttons, int column, int row, bool released);

    void controlByte(std::uint8_t byte, std::uint8_t modifiers);
    void character(char32_t c, std::uint8_t modifiers);
    void named(Named key, std::uint8_t modifiers);
    void emit(KeyCode key);
    void prefix();
    std::uint8_t takePrefix();

    std::string pending_;
    // Passing over the rest of an overlong escape sequence.
    bool skippingCsi_ = false;
    // Inside a bracketed paste: every byte goes to the collector.
    bool pasting_ = false;
    PasteCollector paste_;
    std::deque<InputEvent> keys_;
    // How many Ctrl-] prefixes came before the next key: 1 adds Alt, 2 Ctrl.
    int prefixes_ = 0;
    bool linuxConsole_;
    bool deviceAttributes_ = false;
    bool kitty_ = false;
};
