#pragma once

struct Editor;

// When the keyboard is lost while a picture is being edited (hang-up, a
// signal to stop, end of input), the page goes to the output name with
// ".save" added, so the work is not lost. Failures are ignored: there is
// no one left to ask. Returns true when the copy was written.
bool saveEmergencyCopy(Editor& ed);
