#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

#include "platform/crash_copy.h"

namespace terminal_signals {
namespace {

// Every signal whose default action ends the program, but for the crashes
// below, and the real-time signals: each is taken as a hang-up, so the page
// is kept and the terminal given back. (SIGPIPE and SIGXFSZ are ignored in
// main(): the write that caused them fails and is asked about.)
constexpr std::array closingSignals{SIGHUP,  SIGTERM,   SIGINT,  SIGQUIT, SIGUSR1, SIGUSR2,   SIGALRM,
                                    SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,   SIGPWR,  SIGSTKFLT, SIGSYS,
                                    SIGTRAP};
constexpr std::array crashSignals{SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL};
constexpr std::size_t restoreCapacity = 128;

volatile std::sig_atomic_t closing = 0;
volatile std::sig_atomic_t resized = 0;
volatile std::sig_atomic_t stopAsked = 0;
volatile std::sig_atomic_t continued = 0;
int wakeRead = -1;
int wakeWrite = -1;

// What a crash handler puts back. The sequence lives in two buffers so that
// a change never leaves a half-written one in use.
int crashFd = -1;
termios crashModes{};
char restoreBuffers[2][restoreCapacity];
std::size_t restoreLengths[2] = {0, 0};
volatile std::sig_atomic_t activeBuffer = 0;

struct sigaction previousClosing[closingSignals.size()];
struct sigaction previousRealTime[NSIG];
struct sigaction previousCrash[crashSignals.size()];
struct sigaction previousResize;
struct sigaction previousStop;
struct sigaction previousContinue;
bool installed = false;

// Room for the crash handler when the stack itself has overflowed.
alignas(16) char alternateStack[64 * 1024];

void wake() {
    const int saved = errno;
    if (wakeWrite >= 0) {
        const char byte = 1;
        [[maybe_unused]] ssize_t ignored = ::write(wakeWrite, &byte, 1);
    }
    errno = saved;
}

void onClosing(int signal) {
    if (closing == 0) closing = signal;
    wake();
}

void onResize(int) {
    resized = 1;
    wake();
}

void onStop(int) {
    stopAsked = 1;
    wake();
}

void onContinue(int) {
    continued = 1;
    wake();
}

void onCrash(int signal) {
    // The page first, while the program still stands; then the terminal,
    // and below it the line that says where the page went.
    crash_copy::keep();
    const int buffer = activeBuffer;
    if (crashFd >= 0) {
        [[maybe_unused]] ssize_t ignored = ::write(crashFd, restoreBuffers[buffer], restoreLengths[buffer]);
        tcsetattr(crashFd, TCSANOW, &crashModes);
    }
    crash_copy::report(STDERR_FILENO);
    // The handler was reset to the default on entry; raised again, the
    // signal ends the program as it would have without us once we return.
    raise(signal);
}

void setAction(int signal, void (*handler)(int), int flags, struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal, &action, previous);
}

}  // namespace

void install(int terminalFd, const termios& savedModes, std::string_view restoreSequence) {
    if (installed) return;
    int fds[2];
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
        wakeRead = fds[0];
        wakeWrite = fds[1];
    }
    crashFd = terminalFd;
    crashModes = savedModes;
    setRestoreSequence(restoreSequence);
    closing = 0;
    resized = 0;
    stopAsked = 0;
    continued = 0;

    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);

    for (std::size_t i = 0; i < closingSignals.size(); ++i)
        setAction(closingSignals[i], onClosing, 0, &previousClosing[i]);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) setAction(signal, onClosing, 0, &previousRealTime[signal]);
    setAction(SIGWINCH, onResize, SA_RESTART, &previousResize);
    // A stop from outside is taken when the key wait sees it, so that the
    // terminal is put back first; SIGCONT takes the terminal again.
    setAction(SIGTSTP, onStop, SA_RESTART, &previousStop);
    setAction(SIGCONT, onContinue, SA_RESTART, &previousContinue);
    for (std::size_t i = 0; i < crashSignals.size(); ++i)
        setAction(crashSignals[i], onCrash, SA_RESETHAND | SA_ONSTACK, &previousCrash[i]);
    installed = true;
}

void setRestoreSequence(std::string_view restoreSequence) {
    const int next = 1 - activeBuffer;
    const std::size_t length = std::min(restoreSequence.size(), restoreCapacity);
    std::memcpy(restoreBuffers[next], restoreSequence.data(), length);
    restoreLengths[next] = length;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    activeBuffer = next;
}

void uninstall() {
    if (!installed) return;
    for (std::size_t i = 0; i < closingSignals.size(); ++i) sigaction(closingSignals[i], &previousClosing[i], nullptr);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) sigaction(signal, &previousRealTime[signal], nullptr);
    sigaction(SIGWINCH, &previousResize, nullptr);
    sigaction(SIGTSTP, &previousStop, nullptr);
    sigaction(SIGCONT, &previousContinue, nullptr);
    for (std::size_t i = 0; i < crashSignals.size(); ++i) sigaction(crashSignals[i], &previousCrash[i], nullptr);
    crashFd = -1;
    if (wakeRead >= 0) ::close(wakeRead);
    if (wakeWrite >= 0) ::close(wakeWrite);
    wakeRead = wakeWrite = -1;
    installed = false;
}

int wakeFd() { return wakeRead; }

void drainWake() {
    char bytes[64];
    while (wakeRead >= 0 && ::read(wakeRead, bytes, sizeof bytes) > 0) {
    }
}

int closingSignal() { return closing; }

bool takeResize() {
    if (!resized) return false;
    resized = 0;
    return true;
}

bool takeStop() {
    if (!stopAsked) return false;
    stopAsked = 0;
    return true;
}

bool takeContinue() {
    if (!continued) return false;
    continued = 0;
    return true;
}

void stopHere() {
    struct sigaction ours {};
    setAction(SIGTSTP, SIG_DFL, 0, &ours);
    raise(SIGTSTP);  // the default action stops the program here
    sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace terminal_signals
