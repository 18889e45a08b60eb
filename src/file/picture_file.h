#pragma once
#include <string>

struct Editor;

// Fills the page from the picture file `name` (88 records of 80 bytes).
// A failed step is asked about; giving up throws AbandonOperation.
void loadDocument(Editor& ed, const std::string& name);
// Writes the whole page to the picture file `name`, as one atomic
// replacement. A failed step is asked about; giving up throws
// AbandonOperation and leaves the file as it was.
void saveDocument(Editor& ed, const std::string& name);
