/*
 * Turns the words after the program name into one ProgramArguments action, and holds the texts
 * printed for --help and --version. Arguments are read left to right. Before "--", the first help
 * or version word returns at once, and any other word starting with "-" is a usage error. The
 * remaining words collect as paths, and only after the loop is the rule of at most one nonempty
 * path checked.
 */
#include "app/program_arguments.h"

const std::string_view editorUsage =
    "usage: vellora          the title screen: pick the pictures of the current directory\n"
    "       vellora PATH     edit the picture PATH; End saves it and ends the program\n"
    "       vellora --help | --version\n"
    "\n"
    "PATH is used exactly as written. A .txt PATH is a picture kept as UTF-8 text;\n"
    "any other is 88 records of 80 code-page-437 bytes. A PATH that does not exist\n"
    "yet is a blank picture, made at its first save.\n"
    "\n"
    "environment:\n"
    "  VELLORA_PRINTER  where Ctrl-P prints: a file or device (appended to), or\n"
    "                   |command; unset, PRINTER.PRN in the current directory\n"
    "  VELLORA_MOUSE    0 leaves the mouse to the terminal\n"
    "  VELLORA_CLIPBOARD  |command takes what Ctrl-Ins copies, instead of the\n"
    "                   terminal's clipboard sequence\n"
    "\n"
    "The keys, line mode, printing and files: man vellora\n";

// VELLORA_VERSION must be a string literal macro defined at build time; it is pasted between the
// two literals.
const std::string_view editorVersion = "vellora " VELLORA_VERSION "\n";

ProgramArguments parseProgramArguments(const std::vector<std::string>& arguments) {
    ProgramArguments parsed;
    std::vector<std::string> paths;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // After "--" every word is a path, even "--help" or a second "--"; so {"--", "--"} opens a
        // picture named "--".
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            // Returns before any later path is checked, so "a b --help" prints help instead of the
            // two-path error.
            return {ProgramArguments::Action::help, {}, {}};
        } else if (!optionsEnded && argument == "--version") {
            return {ProgramArguments::Action::version, {}, {}};
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            return {ProgramArguments::Action::usageError, {}, "unknown option " + argument};
        } else {
            paths.push_back(argument);
        }
    }
    // Two paths fail here even if one is empty; {"a", ""} reports this error, not the empty name.
    if (paths.size() > 1) return {ProgramArguments::Action::usageError, {}, "give one picture at most"};
    if (paths.size() == 1) {
        if (paths[0].empty()) return {ProgramArguments::Action::usageError, {}, "the picture's name is empty"};
        parsed.action = ProgramArguments::Action::openPath;
        parsed.path = paths[0];
    }
    // With no path the default action, titleScreen, stays.
    return parsed;
}
