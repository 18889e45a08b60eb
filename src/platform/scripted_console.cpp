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
