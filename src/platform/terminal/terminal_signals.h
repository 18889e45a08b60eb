#pragma once
#include <termios.h>

#include <string_view>

// The signals the terminal console answers. Handlers only set flags and wake
// the key wait through a pipe; a crash signal writes the emergency copy (see
// crash_copy) and puts the terminal back, with async-signal-safe calls only,
// and then takes its default action.
namespace terminal_signals {

// Installs the handlers. A crash writes `restoreSequence` to `terminalFd`
// and sets its modes back to `savedModes`.
void install(int terminalFd, const termios& savedModes, std::string_view restoreSequence);
// Changes what a crash writes to the terminal.
void setRestoreSequence(std::string_view restoreSequence);
// Puts back the handlers there were before install().
void uninstall();

// Readable while a signal has arrived since the last drainWake().
int wakeFd();
void drainWake();
// A signal that ends the program (SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGUSR1,
// the real-time signals ...) once one has arrived; 0 until then.
int closingSignal();
// True once after each SIGWINCH.
bool takeResize();
// True once after each SIGTSTP (a stop asked for from outside).
bool takeStop();
// True once after each SIGCONT.
bool takeContinue();
// Stops the program as SIGTSTP would have; returns once it is continued.
void stopHere();

}  // namespace terminal_signals
