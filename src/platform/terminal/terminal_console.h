#pragma once
#include <termios.h>

#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/screen_renderer.h"

// The console on a real terminal: raw keyboard, the alternate screen and a
// full-block cursor, keys through the KeyDecoder and the screen through the
// ScreenRenderer, mouse reports asked for unless VELLORA_MOUSE is 0. The
// terminal is put back as it was by restore(), by the destructor, and by a
// crash signal.
class TerminalConsole : public Console {
public:
    // Takes over the controlling terminal, or standard input and output when
    // there is none. Throws std::runtime_error when neither is a terminal.
    TerminalConsole();
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    // Brings the terminal up to date, then blocks until a key arrives. Keys
    // typed while the terminal is too small for the screen are dropped: no
    // one sees what they would do. A stop from outside (SIGTSTP) puts the
    // terminal back first, and the continued program takes it again and
    // redraws everything. Throws KeyboardClosed on a signal that ends the program,
    // end of input or a read error.
    KeyCode waitKey() override;
    // Brings the terminal up to date and takes a key already typed, if any.
    std::optional<KeyCode> pollKey() override;
    // As waitKey, and mouse reports and pastes too.
    InputEvent waitInput() override;
    // Through the command VELLORA_CLIPBOARD names ("|command"), or else as
    // the terminal's clipboard sequence, sent with the next screen update.
    std::optional<std::string> copyToClipboard(std::string_view text) override;
    // As waitKey, or until `fd` is ready for `events`.
    std::optional<KeyCode> waitKeyOr(int fd, short events) override;
    // The renderer forgets what the terminal shows; the next wait repaints it.
    void repaintAll() override { renderer_.invalidate(); }
    // Puts the terminal back as it was; later calls do nothing.
    void restore();

private:
    void negotiateKeyboard();
    void takeSignals();
    // The next key (with mouse reports when `withMouse`), or nothing once
    // `fd` (-1: none) is ready for `events`.
    std::optional<InputEvent> waitEvent(int fd, short events, bool withMouse);
    void takeTerminal();
    void suspend();
    void readSize();
    void readInput();
    void flush();
    void writeOut(std::string_view bytes);
    std::string takeSequence() const;
    std::string restoreSequence() const;

    int input_ = -1;
    int output_ = -1;
    bool ownsFd_ = false;
    termios savedModes_{};
    termios rawModes_{};
    bool restored_ = false;
    bool kittyKeyboard_ = false;
    bool mouse_ = false;
    KeyDecoder decoder_;
    ScreenRenderer renderer_;
    // Sequences for the terminal that go out with the next screen update.
    std::string pendingOutput_;
};
