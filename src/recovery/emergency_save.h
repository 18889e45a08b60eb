#pragma once
#include <string>

struct Editor;

// What became of the emergency copy of the open page.
struct EmergencyCopy {
    bool pageWasOpen = false;
    std::string savedTo;  // the file written; empty when none could be
    std::string reasons;  // why each place failed, when one did
};

// When the keyboard is lost while a picture is being edited (hang-up, a
// signal to stop, end of input), the page goes to the output name with
// ".save" added, so the work is not lost. Where that cannot be written (a
// read-only directory, a directory of that name), the copy goes to
// `homeDirectory` under the same name. There is no one left to ask.
EmergencyCopy saveEmergencyCopy(Editor& ed, const std::string& homeDirectory);

// The line for standard error that says where the page was saved, or why
// it could not be; empty when no page was open.
std::string emergencyCopyReport(const EmergencyCopy& copy);
