#pragma once
#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <functional>
#include <vector>

#include "platform/console.h"

// A console for tests: keys and mouse reports come from a list, the screen
// stays in memory. When the list runs out while the program waits, it
// throws KeyboardClosed, unless a test said what happens then.
class ScriptedConsole : public Console {
public:
    // How long a wait on a destination (waitKeyOr) with no key left waits
    // for the destination before it ends as keys running out do.
    static constexpr std::chrono::milliseconds destinationPatience{2000};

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
    // Each time the keys run out while the program waits, `action` runs
    // first, as the world outside acts in the meantime: it may queue keys
    // (an answer to the question on show), or make a destination ready (a
    // reader opened, a command let go). When it queues none, a key wait ends
    // as keys running out do.
    void whenKeysRunOut(std::function<void()> action) { runOut_ = std::move(action); }

    // The next key; mouse reports before it are passed over and pastes beep,
    // as a terminal console does for a wait that takes keys alone.
    KeyCode waitKey() override;
    std::optional<KeyCode> pollKey() override;
    InputEvent waitInput() override;
    // A destination ready at once is ready; one that is not gives the next
    // key queued (a destination that takes nothing, then a key). With no key
    // left the wait is real, for destinationPatience at most.
    std::optional<KeyCode> waitKeyOr(int fd, short events) override;
    // Only counted: the screen is in memory.
    void repaintAll() override { ++repaints_; }
    // How many times the program asked for the whole screen to be repainted.
    unsigned repaints() const { return repaints_; }

    // Copies land in clipboard(), or fail with `reason` once it is set.
    std::optional<std::string> copyToClipboard(std::string_view text) override;
    const std::vector<std::string>& clipboard() const { return clipboard_; }
    void failClipboard(std::string reason) { clipboardFailure_ = std::move(reason); }

private:
    std::vector<std::string> clipboard_;
    std::optional<std::string> clipboardFailure_;
    void runOutAction();
    std::optional<KeyCode> takeKey();

    std::deque<InputEvent> keys_;
    unsigned waits_ = 0;
    unsigned held_ = 0;
    std::function<void()> runOut_;
    unsigned repaints_ = 0;
};
