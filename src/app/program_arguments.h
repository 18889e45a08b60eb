#pragma once
#include <string>
#include <string_view>
#include <vector>

// What the command line asks of the editor.
struct ProgramArguments {
    enum class Action {
        titleScreen,  // no argument: the title screen first, as always
        openPath,     // one PATH: that picture, opened directly
        help,
        version,
        usageError,  // `error` says what is wrong
    };
    Action action = Action::titleScreen;
    std::string path;
    std::string error;
};

// Reads the arguments after the program name. "--" ends the options, so a
// picture whose name starts with "-" can be named.
ProgramArguments parseProgramArguments(const std::vector<std::string>& arguments);

// The text --help prints, and an unknown option after its one-line fault.
extern const std::string_view editorUsage;
// What --version prints.
extern const std::string_view editorVersion;
