#pragma once

// The colours of a cell as the PC numbers them: foreground 0-15, plus 16
// when it blinks; background 0-7.
struct Colours {
    int foreground;
    int background;
};

// The colours the program writes in, by what they are for.
namespace Colour {
constexpr Colours normal{7, 0};           // light grey on black: the view, the ruler, typed answers
constexpr Colours bright{15, 0};          // white on black: prompts, questions, refusals
constexpr Colours marker{8, 7};           // dark grey on light grey: the column marker, line number, LIN─
constexpr Colours inverse{0, 7};          // black on light grey: the maker's name on the title screen
constexpr Colours heading{15, 1};         // white on blue: the title list's and the chart form's headings
constexpr Colours blinkingYellow{30, 0};  // yellow (14) blinking (16) on black: the program's title
}  // namespace Colour
