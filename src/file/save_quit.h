#pragma once

struct Editor;

// END: saves to the output name and goes back to the title screen. When the
// user gives up a failed save, editing goes on with the page intact.
void saveAndExit(Editor& ed);
// Ctrl-End: saves to the output name; editing goes on.
void saveAndContinue(Editor& ed);
// Esc: asks, then leaves for the title screen without saving.
void quitWithoutSaving(Editor& ed);
