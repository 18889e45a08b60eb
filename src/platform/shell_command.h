#pragma once
#include <signal.h>
#include <sys/types.h>

#include <string>

// Starts `command` under /bin/sh with `input` as its standard input and its
// own output thrown away, since the screen belongs to the editor. It runs in
// a process group of its own, so that giving it up ends all it started, and
// with the signals as a shell would start it, not the ones this program
// ignores or blocks. Returns 0 with the child's process in `child`, or the
// error number of the failed start.
int spawnShellCommand(const std::string& command, int input, pid_t& child);

// SIGPIPE ignored for as long as this lives: a command or reader that goes
// away makes a write to it fail with EPIPE instead of ending the program.
class PipeSignalIgnored {
public:
    PipeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &saved_);
    }
    ~PipeSignalIgnored() { sigaction(SIGPIPE, &saved_, nullptr); }
    PipeSignalIgnored(const PipeSignalIgnored&) = delete;
    PipeSignalIgnored& operator=(const PipeSignalIgnored&) = delete;

private:
    struct sigaction saved_ {};
};
