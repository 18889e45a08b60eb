/*
 * Reads and writes a picture through the editor's file services. Each file step is wrapped in
 * attempt with its FailurePlace, so on failure the user decides whether it is retried or
 * abandoned.
 */
#include "file/picture_file.h"

#include "core/editor.h"
#include "core/page_writer.h"
#include "core/picture_text.h"
#include "file/picture_names.h"
#include "recovery/recovery.h"  // every open, read and write is repeated or abandoned as the user decides

std::unique_ptr<RecordReader> openPicture(Editor& ed, const std::string& name, std::uint64_t& length) {
    return attempt(ed, FailurePlace::inputOpen, [&] {
        auto opened = ed.files.openForReading(name);
        // Set inside the attempt, so after a retried open it holds the length from the open that
        // succeeded.
        length = opened->length();
        return opened;
    });
}

void loadDocument(Editor& ed, const std::string& name) {
    std::uint64_t length = 0;
    auto reader = openPicture(ed, name, length);
    // An empty file leaves the page as it was.
    if (length == 0) return;
    for (int n = 1; n <= Document::lineCount; ++n) {
        // Each record is its own attempt, so records read before an abandoned one are already in
        // the page.
        ed.document.setLine(n, attempt(ed, FailurePlace::inputRead, [&] { return reader->readRecord(n); }));
    }
}

void saveDocument(Editor& ed, const std::string& name) {
    if (isTextPicture(name)) {
        const std::string text = pictureToText(ed.document, false);
        auto writer = attempt(ed, FailurePlace::outputOpen, [&] { return ed.files.openForReplacing(name); });
        attempt(ed, FailurePlace::outputWrite, [&] { writer->write(text); });
        attempt(ed, FailurePlace::outputWrite, [&] { writer->commit(); });
        return;
    }
    auto writer = attempt(ed, FailurePlace::outputOpen, [&] { return ed.files.openForWriting(name); });
    writePage(*writer, ed.document, [&ed](const auto& write) { attempt(ed, FailurePlace::outputWrite, write); });
}
