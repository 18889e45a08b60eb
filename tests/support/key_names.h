#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_code.h"

// Keys written as tmux names, one per blank-separated token:
//   F1 S-F1 C-F1 M-F1 M-1 C-Home C-End Enter Escape BSpace Tab IC C-IC DC Home End
//   PPage NPage Up Down Left Right C-a, "quoted text" (each byte typed),
//   and ext:N / chr:N for any extended or one-character code.
// A token that names no key throws std::invalid_argument.
std::vector<KeyCode> parseKeys(std::string_view script);

// The tokens of a key script: key names as written, quoted text with its
// quotes; comments and blanks left out.
std::vector<std::string> keyTokens(std::string_view script);
