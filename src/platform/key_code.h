#pragma once
#include <cstdint>

// One key press as the editor sees it: a single character 1-255, or NUL
// followed by a PC scan code for the extended keys.
struct KeyCode {
    std::uint8_t character = 0;
    std::uint8_t scan = 0;

    static constexpr KeyCode typed(std::uint8_t c) { return KeyCode{c, 0}; }
    static constexpr KeyCode extended(std::uint8_t s) { return KeyCode{0, s}; }
    constexpr bool isExtended() const { return character == 0; }
    friend constexpr bool operator==(KeyCode, KeyCode) = default;
};

// Scan codes of the extended keys the editor knows.
namespace Scan {
constexpr std::uint8_t F1 = 59, F10 = 68;
constexpr std::uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
                       PgDn = 81, Ins = 82, Del = 83;
constexpr std::uint8_t ShiftF1 = 84, ShiftF10 = 93;
constexpr std::uint8_t CtrlF1 = 94, CtrlF10 = 103;
constexpr std::uint8_t AltF1 = 104, AltF10 = 113;
constexpr std::uint8_t CtrlPrtSc = 114, CtrlEnd = 117, CtrlHome = 119;
constexpr std::uint8_t Alt1 = 120, Alt0 = 129;
constexpr std::uint8_t AltMinus = 130, AltEquals = 131;
constexpr std::uint8_t CtrlLeft = 115, CtrlRight = 116, CtrlPgDn = 118, CtrlPgUp = 132;
constexpr std::uint8_t ShiftTab = 15;
// Keys of the PC keyboard that the editor leaves alone but that still end
// a wait for any key.
constexpr std::uint8_t AltEsc = 1, CtrlTwo = 3, AltBackspace = 14, AltEnter = 28, KeypadCentre = 76;
constexpr std::uint8_t F11 = 133, F12 = 134, ShiftF11 = 135, CtrlF11 = 137, AltF11 = 139;
constexpr std::uint8_t CtrlUp = 141, CtrlKeypadCentre = 143, CtrlDown = 145, CtrlIns = 146, CtrlDel = 147;
constexpr std::uint8_t CtrlTab = 148, AltIns = 162, AltDel = 163, AltTab = 165;
// A key of the terminal that the PC keyboard lacks (F13 and above, a
// sequence the decoder does not know): no PC key gives this code.
constexpr std::uint8_t OtherKey = 254;
constexpr std::uint8_t PageClear = 255;
}  // namespace Scan

// Character codes with a meaning of their own.
namespace Code {
constexpr std::uint8_t Bell = 7, Backspace = 8, Tab = 9, LineFeed = 10, Enter = 13, Esc = 27;
constexpr std::uint8_t CursorRight = 28, CursorLeft = 29, CursorUp = 30, CursorDown = 31;
constexpr std::uint8_t Blank = 32, House = 127;
}  // namespace Code
