#pragma once
#include <sys/types.h>

#include <string>

// Starts `command` under /bin/sh with `input` as its standard input and its
// own output thrown away, since the screen belongs to the editor. Returns 0
// with the child's process in `child`, or the error number of the failed start.
int spawnShellCommand(const std::string& command, int input, pid_t& child);
