#pragma once
#include <deque>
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
    // Queues each byte of `text` as a typed character.
    void type(std::string_view text);
    std::size_t pending() const { return keys_.size(); }
    // How many times the program has waited for a key.
    unsigned waits() const { return waits_; }

    // The next `polls` calls of pollKey find no key, as if the keys queued
    // were pressed only after them; waitKey is not held up.
    void holdKeysForPolls(unsigned polls) { held_ = polls; }

    // The next key; mouse reports before it are passed over, as a terminal
    // console passes them over for a wait that takes keys alone.
    KeyCode waitKey() override;
    std::optional<KeyCode> pollKey() override;
    InputEvent waitInput() override;
    // Only counted: the screen is in memory.
    void repaintAll() override { ++repaints_; }
    // How many times the program asked for the whole screen to be repainted.
    unsigned repaints() const { return repaints_; }

private:
    std::deque<InputEvent> keys_;
    unsigned waits_ = 0;
    unsigned held_ = 0;
    unsigned repaints_ = 0;
};
