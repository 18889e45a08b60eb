#pragma once

struct Editor;

// The cursor and paging keys of the editor; none of them changes the page.
void cursorUp(Editor& ed);
void cursorDown(Editor& ed);
void cursorLeft(Editor& ed);
void cursorRight(Editor& ed);
void cursorHome(Editor& ed);
void pageUp(Editor& ed);
void pageDown(Editor& ed);
void altHome(Editor& ed);
void altEnd(Editor& ed);
void altPageDown(Editor& ed);
void altUp(Editor& ed);
void altDown(Editor& ed);
void altLeft(Editor& ed);
void altRight(Editor& ed);
void tabRight(Editor& ed);
// The view `lines` lines down (up when negative), within topLine 1 to 65;
// the cursor stays on its page line while that line is shown, else on the
// nearest row, in its column.
void scrollView(Editor& ed, int lines);
// The cursor to a cell of the view.
void cursorTo(Editor& ed, int row, int column);
// Enter: on row 24 the view moves down; elsewhere the typing step.
void enterKey(Editor& ed);
