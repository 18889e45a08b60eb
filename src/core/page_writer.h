#pragma once
#include "core/document.h"
#include "platform/file_services.h"

// Writes the page through `writer`, line n as record n, then puts the new
// copy in place. `step` runs each record's write and the final commit, so
// that the editor's save can ask about a failed one and repeat it.
template <class Step>
void writePage(RecordWriter& writer, const Document& page, Step step) {
    for (int n = 1; n <= Document::lineCount; ++n) step([&] { writer.writeRecord(n, page.line(n)); });
    step([&] { writer.commit(); });
}

// The same, each write once: a failure goes to the caller as it comes.
inline void writePage(RecordWriter& writer, const Document& page) {
    writePage(writer, page, [](const auto& write) { write(); });
}
