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
constexpr std::uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67, F10 = 68;
constexpr std::uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
                       PgDn = 81, Ins = 82, Del = 83;
constexpr std::uint8_t ShiftF1 = 84, ShiftF2 = 85, ShiftF3 = 86, ShiftF4 = 87, ShiftF5 = 88, ShiftF6 = 89,
                       ShiftF7 = 90, ShiftF8 = 91, ShiftF9 = 92, ShiftF10 = 93;
constexpr std::uint8_t CtrlF1 = 94, CtrlF2 = 95, CtrlF3 = 96, CtrlF4 = 97, CtrlF5 = 98, CtrlF6 = 99, CtrlF7 = 100,
                       CtrlF8 = 101, CtrlF9 = 102, CtrlF10 = 103;
constexpr std::uint8_t AltF1 = 104, AltF2 = 105, AltF3 = 106, AltF4 = 107, AltF5 = 108, AltF6 = 109, AltF7 = 110,
                       AltF8 = 111, AltF9 = 112, AltF10 = 113;
constexpr std::uint8_t CtrlPrtSc = 114, CtrlEnd = 117, CtrlHome = 119;
constexpr std::uint8_t Alt1 = 120, Alt2 = 121, Alt3 = 122, Alt4 = 123, Alt5 = 124, Alt6 = 125, Alt7 = 126,
                       Alt8 = 127, Alt9 = 128, Alt0 = 129;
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

// The control codes typed with Ctrl and a letter (Ctrl-A is 1).
namespace Ctrl {
constexpr std::uint8_t A = 1, B = 2, C = 3, D = 4, F = 6, G = 7, H = 8, I = 9, L = 12, M = 13, N = 14, R = 18,
                       S = 19, T = 20, Y = 25, Z = 26;
}  // namespace Ctrl

// Character codes with a meaning of their own.
namespace Code {
constexpr std::uint8_t Bell = 7, Backspace = 8, Tab = 9, LineFeed = 10, Enter = 13, Esc = 27;
constexpr std::uint8_t CursorRight = 28, CursorLeft = 29, CursorUp = 30, CursorDown = 31;
constexpr std::uint8_t Blank = 32, House = 127;
}  // namespace Code
