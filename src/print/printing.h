#pragma once

struct Editor;

// Ctrl-PrtSc: prints the page.
void printPage(Editor& ed);
