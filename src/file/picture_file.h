#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/file_services.h"

struct Editor;

// Opens the picture file `name` for reading and puts its length in bytes in
// `length`. A failed open is asked about; giving up throws AbandonOperation.
std::unique_ptr<RecordReader> openPicture(Editor& ed, const std::string& name, std::uint64_t& length);

// Fills the page from the picture file `name` (88 records of 80 bytes).
// A failed step is asked about; giving up throws AbandonOperation.
void loadDocument(Editor& ed, const std::string& name);
// Writes the whole page to the picture file `name`, as one atomic
// replacement; a name ending in ".txt" gets the page as UTF-8 text, trailing
// blanks and blank lines dropped. A failed step is asked about; giving up throws
// AbandonOperation and leaves the file as it was.
void saveDocument(Editor& ed, const std::string& name);
