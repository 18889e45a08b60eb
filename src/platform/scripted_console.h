#pragma once
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/console.h"

// A console for tests: keys and mouse reports come from a list, the screen
// stays in memory. When the list runs out while the program waits, it
// throws KeyboardClosed.
class ScriptedConsole : public Console {
public:
    ScriptedConsole() = default;
    explicit ScriptedConsole(std::vector<KeyCode> keys) : keys_(keys.begin(), keys.end()) {}

    void push(KeyCode key) { keys_.push_back(key); }
    void push(MouseEvent report) { keys_.push_back(report); }
    void push(PasteEvent paste) { keys_.push_back(std::move(paste)); }
    // Queues each byte of `text` as a typed character.
    void type(std::string_view text);
    std::size_t pending() const { return keys_.size(); }
    // How many times the program has waited for a key.
    unsigned waits() const { return waits_; }

    // The next `polls` calls of pollKey find no key, as if the keys queued
    // were pressed only after them; waitKey is not held up.
    void holdKeysForPolls(unsigned polls) { held_ = polls; }

    // The next key; mouse reports before it are passed over and pastes beep,
    // as a terminal console does for a wait that takes keys alone.
    KeyCode waitKey() override;
    std::optional<KeyCode> pollKey() override;
    InputEvent waitInput() override;

    // Copies land in clipboard(), or fail with `reason` once it is set.
    std::optional<std::string> copyToClipboard(std::string_view text) override;
    const std::vector<std::string>& clipboard() const { return clipboard_; }
    void failClipboard(std::string reason) { clipboardFailure_ = std::move(reason); }

private:
    std::vector<std::string> clipboard_;
    std::optional<std::string> clipboardFailure_;
    std::deque<InputEvent> keys_;
    unsigned waits_ = 0;
    unsigned held_ = 0;
};
