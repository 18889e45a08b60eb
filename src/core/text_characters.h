#pragma once
#include <optional>
#include <string>

// What reading a text needs to know of the characters code page 437 lacks:
// their look-alikes, the letters they compose, the columns a terminal gives
// them and how a message names them. Small tables, no Unicode library.
namespace textchars {

// The code-page-437 character that stands for `c` (╭ as ┌, ━ as ═, “ as "),
// when the look-alike table names one.
std::optional<char32_t> lookalike(char32_t c);

// A mark drawn over the character before it (U+0300 grave ... U+036F, the
// other combining blocks, the variation selectors), with no column of its own.
bool isCombiningMark(char32_t c);

// The one character `base` with `mark` shows, where code page 437 has it
// (e with U+0301 is é); a variation selector leaves `base` as it is.
std::optional<char32_t> composed(char32_t base, char32_t mark);

// The columns a terminal gives `c`: 2 for East Asian wide and fullwidth
// characters and emoji, 0 for the invisible formatting characters (zero
// width spaces and joiners, direction marks), 1 for the rest.
int columns(char32_t c);

// `c` as a message shows it: "╭" (U+256D) for what prints, the code and a
// name for a control or an invisible character, which a message never
// prints as it is (U+000D carriage return, U+202E right-to-left override).
std::string describe(char32_t c);

}  // namespace textchars
