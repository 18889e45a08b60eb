/*
 * Plays queued key, mouse and paste events to the program from one deque. Key-only waits and polls
 * pass over mouse reports. An empty queue runs the whenKeysRunOut action once before the wait
 * throws KeyboardClosed.
 */
#include "platform/scripted_console.h"

#include <poll.h>

#include <cerrno>

namespace {

// True when `fd` is ready for `events`, or in error, within `timeout` ms.
bool ready(int fd, short events, int timeout) {
    pollfd entry{fd, events, 0};
    int got = 0;
    // poll is retried after EINTR with the same timeout; a timeout or any other error gives false.
    while ((got = ::poll(&entry, 1, timeout)) < 0 && errno == EINTR) {
    }
    return got > 0;
}

}  // namespace

void ScriptedConsole::type(std::string_view text) {
    for (char ch : text) keys_.push_back(KeyCode::typed(static_cast<std::uint8_t>(ch)));
}

void ScriptedConsole::runOutAction() {
    if (runOut_) runOut_();
}

InputEvent ScriptedConsole::waitInput() {
    ++waits_;
    // The action runs once per wait, and if it queues nothing the second check throws.
    if (keys_.empty()) runOutAction();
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
    // Held polls take nothing from the queue, so the keys wait until the count reaches zero.
    if (held_ > 0) {
        --held_;
        return std::nullopt;
    }
    return takeKey();
}

// The next key queued, mouse reports before it passed over (a poll asks for
// keys alone), or nothing.
std::optional<KeyCode> ScriptedConsole::takeKey() {
    while (!keys_.empty()) {
        const InputEvent event = keys_.front();
        keys_.pop_front();
        if (const KeyCode* key = std::get_if<KeyCode>(&event)) return *key;
    }
    return std::nullopt;
}

std::optional<KeyCode> ScriptedConsole::waitKeyOr(int fd, short events) {
    ++waits_;
    // On the first round the out-of-keys action runs after nothing is found. The second round
    // checks again whether it made the descriptor ready or queued a key.
    for (const bool actedAlready : {false, true}) {
        if (ready(fd, events, 0)) return std::nullopt;
        if (std::optional<KeyCode> key = takeKey()) return key;
        if (!actedAlready) runOutAction();
    }
    // Only now is there a real wait, up to 2000 ms.
    if (ready(fd, events, static_cast<int>(destinationPatience.count()))) return std::nullopt;
    throw KeyboardClosed{};
}
