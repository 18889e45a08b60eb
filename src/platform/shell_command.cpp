/*
 * Spawns /bin/sh -c with `input` as stdin, /dev/null as stdout and stderr, its own process group
 * and default handling of SIGPIPE and SIGXFSZ.
 */
#include "platform/shell_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <csignal>

extern char** environ;

int spawnShellCommand(const std::string& command, int input, pid_t& child) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // Group 0 makes the child's pid its group id, so a kill on the negated pid reaches everything
    // it starts.
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    sigaddset(&signals, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    char shell[] = "/bin/sh";
    char dashC[] = "-c";
    std::string commandCopy = command;
    // argv needs non-const char pointers, hence the local arrays and the copy of the command.
    char* argv[] = {shell, dashC, commandCopy.data(), nullptr};
    // posix_spawn returns its error number instead of setting errno, and the actions and
    // attributes are destroyed either way.
    const int error = posix_spawn(&child, shell, &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return error;
}
