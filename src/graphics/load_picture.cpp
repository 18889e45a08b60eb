#include "graphics/load_picture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/editor.h"
#include "core/line_reader.h"
#include "core/view.h"
#include "file/picture_file.h"  // the picture is opened as the title screen's load opens it
#include "file/picture_names.h"  // the typed name is cut and finds its file as the title screen's names do
#include "recovery/recovery.h"  // a failed open or read is asked about, repeated or given up

namespace {

constexpr std::size_t loadNameLength = 8;

// The records of `name` that page lines `first` to 88 take, read in full
// before the page changes. A shorter file gives fewer records: the lines
// past its end keep what they hold.
std::vector<Record> readRecords(Editor& ed, const std::string& name, int first) {
    std::uint64_t length = 0;
    auto reader = openPicture(ed, name, length);
    const std::uint64_t inFile = (length + Document::lineLength - 1) / Document::lineLength;
    const int wanted = Document::lineCount - first + 1;
    const int count = static_cast<int>(std::min<std::uint64_t>(inFile, static_cast<std::uint64_t>(wanted)));
    std::vector<Record> records;
    for (int n = 1; n <= count; ++n)
        records.push_back(attempt(ed, FailurePlace::inputRead, [&] { return reader->readRecord(n); }));
    return records;
}

}  // namespace

std::string loadFileName(std::string_view typed) {
    const std::string stem = nameStem(typed, loadNameLength);
    return stem.empty() ? stem : stem + ".IMG";
}

void loadPicture(Editor& ed) {
    const int first = ed.state.cursor.line;
    clearStatusRow(ed);
    const std::string name = loadFileName(readLine(ed, LineReading::ask("Vellora File to load  ")).text);
    std::vector<Record> records;
    if (!name.empty()) {
        try {
            records = readRecords(ed, pictureFileName(ed.files, name), first);
        } catch (const AbandonOperation&) {
            // Given up: the page stays exactly as it was.
        }
    }
    for (std::size_t i = 0; i < records.size(); ++i) ed.document.setLine(first + static_cast<int>(i), records[i]);
    restoreStatusRow(ed);
}
