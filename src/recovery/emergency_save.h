#pragma once
#include <string>

struct Editor;

// What became of the emergency copy of the open page.
struct EmergencyCopy {
    bool pageWasOpen = false;
    bool pageUnchanged = false;  // the page was as its file holds it: nothing to keep
    std::string savedTo;         // the file written; empty when none could be
    std::string reasons;         // why each place failed, when one did
};

// When the keyboard is lost while a picture is being edited (hang-up, a
// signal to stop, end of input), a page that differs from its file goes to
// the output name with ".save" added, or the first free numbered name after
// it (".save.1", ...), so the work is not lost and no earlier copy is
// replaced. Where that cannot be written (a read-only directory, too many
// copies), the copy goes to `homeDirectory` under the same name. There is no
// one left to ask.
EmergencyCopy saveEmergencyCopy(Editor& ed, const std::string& homeDirectory);

// The line for standard error that says where the page was saved, or why
// it could not be; empty when no page was open.
std::string emergencyCopyReport(const EmergencyCopy& copy);

// The second place of the copies: the home directory, "" when unknown. (The
// password database is not asked: the program is linked statically.)
std::string emergencyHomeDirectory();

// Prepares the copy a crash signal makes of the page being edited, in the
// same places and as private as the picture; called when editing begins.
void prepareCrashCopy(Editor& ed, const std::string& homeDirectory);

// An emergency copy of the picture being opened (of its output name, beside
// it or in `homeDirectory`), as the title screen names it; "" when there is none.
std::string existingEmergencyCopy(Editor& ed, const std::string& homeDirectory);
