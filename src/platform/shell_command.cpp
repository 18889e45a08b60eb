#include "platform/shell_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

int spawnShellCommand(const std::string& command, int input, pid_t& child) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char shell[] = "/bin/sh";
    char dashC[] = "-c";
    std::string commandCopy = command;
    char* argv[] = {shell, dashC, commandCopy.data(), nullptr};
    const int error = posix_spawn(&child, shell, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}
