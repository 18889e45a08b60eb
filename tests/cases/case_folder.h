#pragma once
// A black-box case folder below tests/cases:
//   keys      the keys from launch on (tmux key names, "text", # comments)
//   files/    optional: the pictures in the directory when the program starts
//   page      optional: the 88 page lines at the end, as UTF-8, trailing blanks left out
//   screen    optional: the 25 screen rows as UTF-8, trailing blanks left out,
//             then a line "cursor ROW COLUMN"
//   colours   optional: the colours of the 25 screen rows, one letter a cell,
//             after a legend of lines "L = FOREGROUND on BACKGROUND" and a
//             blank line; a row ends at its last cell not in 7 on 0
//             (checked on the scripted console only)
//   *.IMG     optional: the exact bytes of a picture file at the end
// A case with no expectation at all is an error.
#include <map>
#include <optional>
#include <string>
#include <vector>

class ScreenBuffer;

struct CaseFolder {
    std::string name;
    std::string keys;
    std::map<std::string, std::string> startFiles;
    std::optional<std::string> page;
    std::optional<std::string> screen;
    std::optional<std::string> colours;
    std::map<std::string, std::string> pictures;

    bool expectsSomething() const { return page || screen || colours || !pictures.empty(); }
};

// The names of the case folders, sorted.
std::vector<std::string> caseNames();
CaseFolder loadCase(const std::string& name);

// What `screen` shows, written as a `screen` file writes it.
std::string screenText(const ScreenBuffer& screen);
// The colours `screen` shows, written as a `colours` file writes them with
// the legend of `expected` (another colours file); a cell in colours the
// legend lacks shows as "?".
std::string coloursText(const ScreenBuffer& screen, const std::string& expected);
