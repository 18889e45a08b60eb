#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include "core/document.h"

struct Editor;

// A picture named on the command line, looked at before the terminal is
// taken.
struct PathPicture {
    std::string path;
    bool exists = false;
    // A picture kept as text: its page, read whole at start.
    std::optional<Document> textPage;
};

// A PATH that cannot be opened as a picture; the text names it and why.
struct PathRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Looks at PATH: a regular file that can be read (a .txt one read as a
// picture's text), or no file yet in an existing directory. Throws
// PathRefused for anything else, and for a text that cannot be a picture.
PathPicture openPathPicture(const std::string& path);

// Edits the picture at PATH, its name kept exactly: the title screen and the
// hint line are skipped, and leaving the editor (End after its save, Esc's
// question answered Y) ends the run. A start over after a failure opens the
// picture again as it was at start.
void runPicture(Editor& ed, const PathPicture& picture);
