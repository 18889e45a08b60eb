#include "platform/terminal/terminal_console.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/clipboard.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/write_all.h"

namespace {

// The alternate screen; xterm's Alt key sends ESC first (saved, to be put
// back as it was); the steady block cursor; the keypad in application mode,
// so that its Enter is told from Ctrl-J (alacritty sends byte 0a for it
// otherwise); pastes bracketed by CSI 200~ and CSI 201~.
constexpr std::string_view startSequence =
    "\x1b[?1049h"
    "\x1b[?1036s\x1b[?1036h"
    "\x1b[2 q"
    "\x1b="
    "\x1b[?2004h";
// The queries for the kitty keyboard protocol and the device attributes,
// which every terminal answers.
constexpr std::string_view queries = "\x1b[?u\x1b[c";
// Mouse reports while a button is held or moved, in the SGR form (which has
// no limit on rows and columns, and tells which button went up); and off.
constexpr std::string_view mouseOn = "\x1b[?1002h\x1b[?1006h";
constexpr std::string_view mouseOff = "\x1b[?1006l\x1b[?1002l";
constexpr std::string_view kittyPush = "\x1b[>1u";
constexpr std::string_view kittyPop = "\x1b[<u";
// Colours, the terminal's own cursor shape, a visible cursor, xterm's Alt
// mode as it was, pastes unbracketed, the keypad in numeric mode, the main
// screen.
constexpr std::string_view endSequence =
    "\x1b[0m"
    "\x1b[0 q"
    "\x1b[?25h"
    "\x1b[?1036r"
    "\x1b[?2004l"
    "\x1b>"
    "\x1b[?1049l";
// How long start-up waits for the device attributes at most.
constexpr std::chrono::milliseconds answerWait{100};

// VELLORA_MOUSE=0 leaves the mouse to the terminal and its own selection.
bool mouseWanted() {
    const char* setting = std::getenv("VELLORA_MOUSE");
    return !(setting && std::strcmp(setting, "0") == 0);
}

bool termIs(const char* name) {
    const char* term = std::getenv("TERM");
    return term && std::strcmp(term, name) == 0;
}

// Terminals of 8 colours show the bright foregrounds as bold and have no
// bright backgrounds.
bool eightColourTerminal() { return termIs("linux") || termIs("screen"); }

}  // namespace

TerminalConsole::TerminalConsole()
    : mouse_(mouseWanted()), decoder_(termIs("linux")), renderer_(eightColourTerminal()) {
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty >= 0) {
        input_ = output_ = tty;
        ownsFd_ = true;
    } else if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        input_ = STDIN_FILENO;
        output_ = STDOUT_FILENO;
    } else {
        throw std::runtime_error("standard input is not a terminal");
    }
    if (tcgetattr(input_, &savedModes_) != 0) {
        if (ownsFd_) ::close(input_);
        throw std::runtime_error(std::string("cannot read the terminal's modes: ") + std::strerror(errno));
    }
    // Raw: every key arrives as its bytes (no signals from Ctrl-C or Ctrl-Z,
    // no flow control on Ctrl-S and Ctrl-Q, no CR/LF translation either way).
    rawModes_ = savedModes_;
    cfmakeraw(&rawModes_);
    rawModes_.c_iflag &= ~static_cast<tcflag_t>(IXOFF);
    rawModes_.c_cc[VMIN] = 1;
    rawModes_.c_cc[VTIME] = 0;
    tcsetattr(input_, TCSANOW, &rawModes_);
    terminal_signals::install(output_, savedModes_, restoreSequence());
    writeOut(takeSequence());
    writeOut(queries);
    negotiateKeyboard();
    readSize();
}

// Takes the terminal again after the program was stopped: raw keys, the
// alternate screen, the keyboard protocol, and everything drawn anew.
void TerminalConsole::takeTerminal() {
    tcsetattr(input_, TCSANOW, &rawModes_);
    writeOut(takeSequence());
    if (kittyKeyboard_) writeOut(kittyPush);
    readSize();
    renderer_.invalidate();
}

// A stop asked for from outside: the terminal goes back to the shell as it
// was, the program stops, and once continued it takes the terminal again.
void TerminalConsole::suspend() {
    flush();
    writeOut(restoreSequence());
    tcsetattr(input_, TCSADRAIN, &savedModes_);
    terminal_signals::stopHere();
    terminal_signals::takeContinue();
    takeTerminal();
}

TerminalConsole::~TerminalConsole() { restore(); }

// What takes the terminal over; restoreSequence() gives it back.
std::string TerminalConsole::takeSequence() const {
    std::string sequence(startSequence);
    if (mouse_) sequence += mouseOn;
    return sequence;
}

std::string TerminalConsole::restoreSequence() const {
    std::string sequence;
    if (kittyKeyboard_) sequence += kittyPop;  // the alternate screen has its own stack: pop it there
    if (mouse_) sequence += mouseOff;
    sequence += endSequence;
    return sequence;
}

// Waits for the answer to the device-attributes query. A kitty keyboard
// answer before it means the terminal speaks that protocol; bytes that are
// not answers stay in the decoder as keys.
void TerminalConsole::negotiateKeyboard() {
    const auto deadline = std::chrono::steady_clock::now() + answerWait;
    while (!decoder_.deviceAttributesAnswered()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd fd{input_, POLLIN, 0};
        const int ready = poll(&fd, 1, static_cast<int>(left.count()) + 1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char bytes[512];
        const ssize_t got = ::read(input_, bytes, sizeof bytes);
        if (got <= 0) break;
        decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(got)));
    }
    if (decoder_.kittyKeyboardAnswered()) {
        kittyKeyboard_ = true;
        writeOut(kittyPush);
        terminal_signals::setRestoreSequence(restoreSequence());
    }
}

void TerminalConsole::restore() {
    if (restored_) return;
    restored_ = true;
    writeOut(restoreSequence());
    // Answers or keys still unread belong to no one now: they are dropped
    // rather than handed to the shell.
    tcsetattr(input_, TCSAFLUSH, &savedModes_);
    terminal_signals::uninstall();
    if (ownsFd_) ::close(input_);
}

KeyCode TerminalConsole::waitKey() {
    for (;;) {
        const InputEvent event = waitInput();
        if (const KeyCode* key = std::get_if<KeyCode>(&event)) return *key;
        if (std::holds_alternative<PasteEvent>(event)) screen().beep();  // no paste outside the page
    }
}

std::optional<std::string> TerminalConsole::copyToClipboard(std::string_view text) {
    const char* setting = std::getenv(clipboardVariable);
    if (setting && *setting) {
        if (*setting != '|') return std::string(clipboardVariable) + " names no command (it starts with |)";
        return copyThroughCommand(setting + 1, text);
    }
    pendingOutput_ += clipboardSequence(text);
    return std::nullopt;
}

InputEvent TerminalConsole::waitInput() { return *waitEvent(-1, 0, true); }

std::optional<KeyCode> TerminalConsole::waitKeyOr(int fd, short events) {
    const std::optional<InputEvent> event = waitEvent(fd, events, false);
    if (!event) return std::nullopt;
    return std::get<KeyCode>(*event);
}

// Acts on the signals that arrived: a closing one ends the wait, a stop
// gives the terminal back until the program is continued, a resize is
// measured.
void TerminalConsole::takeSignals() {
    if (const int signal = terminal_signals::closingSignal()) throw KeyboardClosed{signal};
    if (terminal_signals::takeStop()) suspend();
    // Continued after a stop that could not be caught (SIGSTOP): the shell
    // may have changed the terminal meanwhile.
    if (terminal_signals::takeContinue()) takeTerminal();
    if (terminal_signals::takeResize()) {
        readSize();
        renderer_.invalidate();
    }
}

std::optional<InputEvent> TerminalConsole::waitEvent(int fd, short events, bool withMouse) {
    for (;;) {
        takeSignals();
        std::optional<InputEvent> event;
        if (withMouse) {
            event = decoder_.nextInput();
        } else if (const std::optional<KeyCode> key = decoder_.next()) {
            event = *key;
        }
        if (event) {
            if (renderer_.tooSmall()) continue;
            return event;
        }
        flush();
        // poll() passes over the entry of a descriptor -1.
        pollfd fds[3] = {{input_, POLLIN, 0}, {terminal_signals::wakeFd(), POLLIN, 0}, {fd, events, 0}};
        // No timeout but the short one that tells a lone ESC from a sequence:
        // waiting costs no processor time.
        const int timeout = decoder_.waitingForMore() ? static_cast<int>(KeyDecoder::escapeDelay.count()) : -1;
        const int ready = poll(fds, 3, timeout);
        if (ready < 0) {
            if (errno == EINTR) continue;
            throw KeyboardClosed{};
        }
        if (ready == 0) {
            decoder_.expire();
            continue;
        }
        if (fds[1].revents != 0) terminal_signals::drainWake();
        if (fds[0].revents != 0) readInput();
        if (fds[2].revents != 0) return std::nullopt;
    }
}

std::optional<KeyCode> TerminalConsole::pollKey() {
    if (const int signal = terminal_signals::closingSignal()) throw KeyboardClosed{signal};
    if (auto key = decoder_.next()) return key;
    flush();
    pollfd fd{input_, POLLIN, 0};
    if (poll(&fd, 1, 0) > 0) readInput();
    // An unfinished sequence gets its short wait here too, so that a lone
    // Esc counts as a key.
    if (decoder_.waitingForMore()) {
        pollfd more{input_, POLLIN, 0};
        if (poll(&more, 1, static_cast<int>(KeyDecoder::escapeDelay.count())) > 0) readInput();
        if (decoder_.waitingForMore()) decoder_.expire();
    }
    return decoder_.next();
}

void TerminalConsole::readInput() {
    char bytes[4096];
    const ssize_t got = ::read(input_, bytes, sizeof bytes);
    if (got > 0) {
        decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(got)));
        return;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
    // End of input, or the terminal is gone (EIO after a hang-up).
    throw KeyboardClosed{terminal_signals::closingSignal()};
}

void TerminalConsole::readSize() {
    winsize size{};
    if (ioctl(output_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        renderer_.setTerminalSize(size.ws_row, size.ws_col);
}

void TerminalConsole::flush() {
    std::string out;
    renderer_.render(screen(), out);
    out += pendingOutput_;
    pendingOutput_.clear();
    writeOut(out);
}

void TerminalConsole::writeOut(std::string_view bytes) {
    // A terminal that is gone takes nothing more: what is left is dropped.
    writeAll(output_, bytes);
}
