#pragma once
#include <functional>
#include <string>
#include <vector>

struct Editor;

// How the run ended: the exit status and the lines for standard error,
// written once the terminal is given back.
struct RunEnd {
    int status = 0;
    std::vector<std::string> messages;
};

// The whole run (runProgram). Whatever ends it other than the access code
// (the keyboard closed, a give-up or start-over that no fixed point caught,
// any other exception), the open page is kept first as the emergency copy,
// with `homeDirectory` as its second place. A closed keyboard ends with 128
// plus its signal, or 1; anything else with 1 and a line saying what escaped.
RunEnd runKeepingThePage(Editor& ed, const std::string& homeDirectory);
// The same around `run` in place of runProgram (the run of a picture named
// on the command line).
RunEnd runKeepingThePage(Editor& ed, const std::string& homeDirectory, const std::function<void()>& run);
