#include "platform/scripted_console.h"

void ScriptedConsole::type(std::string_view text) {
    for (char ch : text) keys_.push_back(KeyCode::typed(static_cast<std::uint8_t>(ch)));
}

KeyCode ScriptedConsole::waitKey() {
    ++waits_;
    if (keys_.empty()) throw KeyboardClosed{};
    KeyCode key = keys_.front();
    keys_.pop_front();
    return key;
}

std::optional<KeyCode> ScriptedConsole::pollKey() {
    if (held_ > 0) {
        --held_;
        return std::nullopt;
    }
    if (keys_.empty()) return std::nullopt;
    KeyCode key = keys_.front();
    keys_.pop_front();
    return key;
}
