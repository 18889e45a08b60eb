#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The environment variable that sends copies to a command ("|wl-copy")
// instead of the terminal's clipboard sequence.
constexpr const char* clipboardVariable = "VELLORA_CLIPBOARD";

// The terminal's clipboard sequence (OSC 52: ESC ] 52 ; c ; base64 ESC \),
// which asks the terminal to put `text` on the system clipboard.
std::string clipboardSequence(std::string_view text);

// Hands `text` to `command`, run by /bin/sh, on its standard input; its own
// output is thrown away, since the screen belongs to the editor. Nothing when
// it exits with status 0 within `patience`, otherwise why not, in one line
// (a command still running then is killed).
std::optional<std::string> copyThroughCommand(const std::string& command, std::string_view text,
                                              std::chrono::milliseconds patience = std::chrono::seconds(5));
