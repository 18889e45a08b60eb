#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/place.h"
#include "platform/key_code.h"

struct Editor;

// The 79-character ruler of the status row.
const std::string& rulerText();

// The cursor's screen row: the row of the view that shows its page line.
int cursorRow(const Editor& ed);
// The cursor to a cell of the view (row 1-24, column 1-80).
void placeCursor(Editor& ed, int row, int column);
// The view from page line `topLine` (1-65); the cursor keeps its screen row.
void showFrom(Editor& ed, int topLine);
// The cursor moved within the view as writing `code` moves the screen's
// cursor: 28-31 one cell right, left, up or down, any character but the
// bell one cell on. Column 80 goes on at column 1 of the next row, column 1
// back to column 80 of the row above; row 24 column 80 stays where it is.
void moveCursorByCode(Editor& ed, std::uint8_t code);

// The screen of the editing state after a key, from the page: rows 1-24
// from topLine (row 24 without column 80), the covers left on them, the
// status row (ruler, line-mode indicator, the cursor's marker and line
// number) and the screen's cursor at the cursor's place.
void drawFrame(Editor& ed);
// The view and the ruler from the page, as on entering the editor: the
// marker and the line number come with the first frame.
void drawViewAndRuler(Editor& ed);
// The covers end: the next frame shows the page and the ruler alone, as
// after a whole redraw.
void dropCovers(Editor& ed);
// Ctrl-R: the whole screen repainted on the terminal from the page, without
// the covers, whatever the terminal was believed to show.
void repaintScreen(Editor& ed);

// The ruler on row 25, in the current colours; while line mode is on, its
// indicator over the ruler's last columns, in the marker's colours. A
// message left on the status row goes.
void showRuler(Editor& ed);
// Row 25 blanked for a question (79 columns), the cursor at its start.
void clearStatusRow(Editor& ed);
// After a question on row 25: the ruler there again, the screen's cursor
// visible at the cursor's place.
void restoreStatusRow(Editor& ed);
// A refusal on the status row from `column`, in bright white, with a beep:
// it stays over the ruler as ViewCovers says.
void showStatusMessage(Editor& ed, int column, std::string_view message);
// A notice on row 25 from this column (beside the line number), in bright
// white over the ruler and the marker, until the next key.
constexpr int statusNoticeColumn = 4;
void showStatusNotice(Editor& ed, std::string_view notice);
// The key after a notice came: the next frame shows the ruler without it.
void endStatusNotice(Editor& ed);
// A character just put into the page cell at `place`: where that is row 24,
// column 80, the cell shows it there as ViewCovers says.
void showPutInLastCell(Editor& ed, PagePlace place);
// The line-mode indicator: what it shows and its first column.
std::string lineModeIndicator(const Editor& ed);
constexpr int lineModeIndicatorColumn = 76;
// The view one line down, the cursor at the start of row 24.
void scrollViewDown(Editor& ed);
