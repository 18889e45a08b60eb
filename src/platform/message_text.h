#pragma once
#include <string>
#include <string_view>

// `text` made safe for a line on standard error: the terminal shows it and
// obeys nothing in it. C0 codes, DEL and bytes that are not UTF-8 become
// `\xNN`; C1 codes and the bidirectional overrides, marks and isolates
// become `U+NNNN`. Everything else, letters beyond ASCII included, stays.
std::string escapedForMessage(std::string_view text);
