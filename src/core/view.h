#pragma once
#include <string>
#include <string_view>

#include "platform/key_code.h"

struct Editor;

// The 79-character ruler of the status row.
const std::string& rulerText();

// The whole view anew from topLine; the cursor stays where it was.
void redrawScreen(Editor& ed);
// The ruler on row 25, in the current colours; while line mode is on, its
// indicator over the ruler's last columns, in the marker's colours.
void showRuler(Editor& ed);
// Row 25 blanked for a question (79 columns), the cursor at its start.
void clearStatusRow(Editor& ed);
// After a question on row 25: the ruler there again, the cursor visible at
// (row, column).
void restoreStatusRow(Editor& ed, int row, int column);
// The line-mode indicator: what it shows and its first column.
std::string lineModeIndicator(const Editor& ed);
constexpr int lineModeIndicatorColumn = 76;
// The line number and the column marker for the cursor's position, and a
// status notice over the ruler while there is one.
void refreshStatus(Editor& ed);
// A notice on row 25 from this column (beside the line number), in bright
// white, until the next key.
constexpr int statusNoticeColumn = 4;
void showStatusNotice(Editor& ed, std::string_view notice);
// The key after a notice came: the ruler back on row 25, the cursor kept.
void endStatusNotice(Editor& ed);
// The view one line down, the cursor at the start of row 24.
void scrollViewDown(Editor& ed);
// The cursor's row rewritten from its page line.
void redrawCursorRow(Editor& ed);
// Rows from the cursor's down to row 24 rewritten from their page lines.
void redrawFromCursorRow(Editor& ed);
// Column k of every shown row rewritten (row 24, column 80 blank).
void redrawColumn(Editor& ed, int column);
// Page line `line`, column `column` rewritten on screen where the view shows
// it (row 24, column 80 blank); the cursor stays where it was.
void redrawCell(Editor& ed, int line, int column);
// Writes page line `line` on screen row `row`: all 80 columns, or on row 24
// 79 and a blank in column 80.
void drawViewRow(Editor& ed, int row, int line);
