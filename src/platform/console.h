#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/control_flow.h"
#include "platform/input_event.h"
#include "platform/screen_buffer.h"

// The screen and keyboard the program works through. The screen is a cell
// model every implementation shares; an implementation shows it and
// delivers keys.
class Console {
public:
    virtual ~Console() = default;

    ScreenBuffer& screen() { return screen_; }
    const ScreenBuffer& screen() const { return screen_; }

    // Waits for the next key press. The screen on show is brought up to date
    // before the wait starts, so output leaves once per handled key.
    virtual KeyCode waitKey() = 0;
    // The key pressed and not yet taken, if there is one; never waits. Mouse
    // reports are passed over.
    virtual std::optional<KeyCode> pollKey() = 0;
    // Waits for the next key press, mouse report or paste. Only the editor's
    // key loop asks for these; every other wait takes keys alone, so a click
    // there does nothing and a paste only beeps. A console without a mouse
    // delivers keys.
    virtual InputEvent waitInput() { return waitKey(); }
    // Puts a UTF-8 text on the system clipboard. Nothing when it went (as far
    // as the console can tell), otherwise why not, in one line.
    virtual std::optional<std::string> copyToClipboard(std::string_view) { return "this console has no clipboard"; }
    // Waits until `fd` is ready for `events` (poll()'s POLLOUT or POLLIN) or
    // a key is pressed, whichever comes first: the key, taken, or nothing
    // once the descriptor is ready. A descriptor in error or hung up counts
    // as ready, so that the next call on it tells what went wrong. Mouse
    // reports are passed over.
    virtual std::optional<KeyCode> waitKeyOr(int fd, short events) = 0;
    // Forgets what the display is believed to show: the next time the
    // screen is brought up to date, every cell is sent again.
    virtual void repaintAll() {}

private:
    ScreenBuffer screen_;
};

// Thrown by a console whose keyboard is gone for good (the terminal hung up,
// the program was told to stop, a script ran out of keys).
struct KeyboardClosed : ControlFlow {
    explicit KeyboardClosed(int signal = 0) : signal(signal) {}
    const char* what() const noexcept override { return "the keyboard is closed"; }
    int signal;  // the signal that closed it, 0 when none
};
