#include "platform/scripted_console.h"

void ScriptedConsole::type(std::string_view text) {
    for (char ch : text) keys_.push_back(KeyCode::typed(static_cast<std::uint8_t>(ch)));
}

InputEvent ScriptedConsole::waitInput() {
    ++waits_;
    if (keys_.empty()) throw KeyboardClosed{};
    InputEvent event = keys_.front();
    keys_.pop_front();
    return event;
}

KeyCode ScriptedConsole::waitKey() {
    for (;;) {
        const InputEvent event = waitInput();
        if (const KeyCode* key = std::get_if<KeyCode>(&event)) return *key;
        if (std::holds_alternative<PasteEvent>(event)) screen().beep();
    }
}

std::optional<std::string> ScriptedConsole::copyToClipboard(std::string_view text) {
    if (clipboardFailure_) return clipboardFailure_;
    clipboard_.emplace_back(text);
    return std::nullopt;
}

std::optional<KeyCode> ScriptedConsole::pollKey() {
    if (held_ > 0) {
        --held_;
        return std::nullopt;
    }
    // Mouse reports are passed over: a poll asks for keys alone.
    while (!keys_.empty()) {
        const InputEvent event = keys_.front();
        keys_.pop_front();
        if (const KeyCode* key = std::get_if<KeyCode>(&event)) return *key;
    }
    return std::nullopt;
}
