#pragma once

struct Editor;

// The Alt-F editing functions and the one-line clipboard; each works at the
// cursor's place and changes only the page (the frame shows it).
void clearViewDownToCursor(Editor& ed);    // CLS TOP: view lines from the top to the cursor's blanked
void clearViewFromCursorDown(Editor& ed);  // CLS BOT: view lines from the cursor's to the bottom blanked
void eraseLine(Editor& ed);                // ERA LIN
void repeatAlongRow(Editor& ed);           // RPT ROW: the fill character to column 79
void repeatDownColumn(Editor& ed);         // RPT COL: the fill character to the view's last line
void copyLineAbove(Editor& ed);            // CPY ROW
// CPY COL: the column to the left copied into the cursor's, over the view.
// In column 1, with no column to copy from, it beeps and changes nothing.
void copyColumnFromLeft(Editor& ed);
void insertBlankLine(Editor& ed);   // INS LIN
void deleteLine(Editor& ed);        // DEL LIN
void copyLineToBuffer(Editor& ed);  // CUT: the cursor's line into the line buffer
void pasteLineBuffer(Editor& ed);   // PASTE: the line buffer as a new line at the cursor

// Lines d to 87 move one down; line 88 is lost; line d keeps its content.
void openLine(Editor& ed, int d);
// Lines d+1 to 88 move one up; line 88 becomes blank.
void closeLine(Editor& ed, int d);
