/*
 * Provides in-memory file services for tests, with faults the tests switch on and counters for
 * checking where the program went on. takeFault uses up one pending fault per call. Readers copy a
 * file's bytes when it is opened. Writers build the new content in a private string and put it
 * into the map only at commit, so a failed write or commit leaves the file as it was. Emergency
 * copies, stamps and listings work on the same map.
 */
#include "support/memory_files.h"

#include <algorithm>

#include "platform/failure.h"

namespace {

// A positive counter uses up one fault and reports a failure. Zero or less never fails.
bool takeFault(int& counter) {
    if (counter <= 0) return false;
    --counter;
    return true;
}

// Faults by record number. A number not in the map never fails.
bool takeFault(std::map<int, int>& counters, int n) {
    auto it = counters.find(n);
    return it != counters.end() && takeFault(it->second);
}

// A save's new content put in place of the old, unless a commit fault is due.
void commitContent(MemoryFiles& files, const std::string& name, const std::string& content) {
    // The fault is checked before the map changes, and commits counts only successful commits.
    if (takeFault(files.failCommit)) throw ServiceFailure(FailureKind::other, "commit fault");
    files.files[name] = content;
    ++files.commits;
}

class MemoryReader : public RecordReader {
public:
    MemoryReader(MemoryFiles& files, std::string content) : files_(files), content_(std::move(content)) {}
    std::uint64_t length() override { return content_.size(); }
    Record readRecord(int n) override {
        if (takeFault(files_.failRead, n)) throw ServiceFailure(FailureKind::other, "read fault");
        Record record;
        record.fill(' ');
        // Records are 80 bytes at (n-1)*80, padded with spaces. For example, a 100-byte file's
        // record 2 is bytes 80 to 99 followed by 60 spaces.
        const std::size_t offset = static_cast<std::size_t>(n - 1) * 80;
        for (std::size_t i = 0; i < 80 && offset + i < content_.size(); ++i)
            record[i] = static_cast<std::uint8_t>(content_[offset + i]);
        return record;
    }

private:
    MemoryFiles& files_;
    std::string content_;
};

class MemoryWriter : public RecordWriter {
public:
    MemoryWriter(MemoryFiles& files, std::string name, std::string old)
        : files_(files), name_(std::move(name)), content_(std::move(old)) {}
    void writeRecord(int n, const Record& record) override {
        if (takeFault(files_.failWrite, n)) throw ServiceFailure(FailureKind::other, "write fault");
        const std::size_t offset = static_cast<std::size_t>(n - 1) * 80;
        // Grows the content with zero bytes to cover the record. Record 3 on empty content gives
        // 240 bytes, the first 160 of them zero. Bytes past the record are kept.
        if (content_.size() < offset + 80) content_.resize(offset + 80, '\0');
        std::copy(record.begin(), record.end(), content_.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    void commit() override { commitContent(files_, name_, content_); }

private:
    MemoryFiles& files_;
    std::string name_;
    std::string content_;
};

class MemoryWholeWriter : public FileWriter {
public:
    MemoryWholeWriter(MemoryFiles& files, std::string name) : files_(files), name_(std::move(name)) {}
    // Starts empty, unlike MemoryWriter, so the commit replaces the whole file.
    void write(std::string_view bytes) override { content_ += bytes; }
    void commit() override { commitContent(files_, name_, content_); }

private:
    MemoryFiles& files_;
    std::string name_;
    std::string content_;
};

bool isPictureName(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    // The match is case-insensitive, so "pic.Img" is listed too.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".img";
}

}  // namespace

std::vector<std::string> MemoryFiles::listPictureFiles() {
    if (takeFault(failListing)) throw ServiceFailure(FailureKind::other, "listing fault");
    std::vector<std::string> names;
    for (const auto& [name, content] : files)
        if (isPictureName(name)) names.push_back(name);
    // An empty listing fails as a missing file, a different kind from the listing fault above.
    if (names.empty()) throw ServiceFailure(FailureKind::fileNotFound, "no picture files");
    return names;
}

std::unique_ptr<RecordReader> MemoryFiles::openForReading(const std::string& name) {
    ++readingOpens;
    if (takeFault(failOpenForReading)) throw ServiceFailure(FailureKind::other, "open fault");
    // operator[] adds an empty entry for a name that is missing, so such a file opens and reads as
    // blank records.
    return std::make_unique<MemoryReader>(*this, files[name]);
}

std::unique_ptr<RecordWriter> MemoryFiles::openForWriting(const std::string& name) {
    ++writingOpens;
    if (takeFault(failOpenForWriting)) throw ServiceFailure(FailureKind::other, "open fault");
    auto it = files.find(name);
    // The writer starts from the old bytes, so a save that writes fewer records leaves the rest.
    return std::make_unique<MemoryWriter>(*this, name, it == files.end() ? std::string() : it->second);
}

std::unique_ptr<FileWriter> MemoryFiles::openForReplacing(const std::string& name) {
    ++writingOpens;
    if (takeFault(failOpenForWriting)) throw ServiceFailure(FailureKind::other, "open fault");
    return std::make_unique<MemoryWholeWriter>(*this, name);
}

std::string pictureBytes(const std::map<int, std::string>& lines) {
    std::string bytes(88 * 80, ' ');
    for (const auto& [n, text] : lines) bytes.replace(static_cast<std::size_t>(n - 1) * 80, text.size(), text);
    return bytes;
}

std::optional<FileStamp> MemoryFiles::stampOf(const std::string& name) {
    const auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    FileStamp stamp;
    // The inode comes from the name and the time from the bytes, so equal contents under one name
    // give equal stamps.
    stamp.inode = std::hash<std::string>{}(name);
    stamp.size = it->second.size();
    stamp.modifiedNanoseconds = static_cast<std::int64_t>(std::hash<std::string>{}(it->second));
    return stamp;
}

std::string MemoryFiles::writeEmergencyCopy(const std::string& base, const std::string&, std::string_view bytes) {
    // The first unused name of base, base.1, base.2 and so on, with no upper bound.
    for (int number = 0;; ++number) {
        const std::string name = number == 0 ? base : base + "." + std::to_string(number);
        if (files.contains(name)) continue;
        files[name] = std::string(bytes);
        return name;
    }
}

std::string MemoryFiles::findEmergencyCopy(const std::string& base) {
    // Looks no further than base.999 and returns an empty name when none of them exists.
    for (int number = 0; number < 1000; ++number) {
        const std::string name = number == 0 ? base : base + "." + std::to_string(number);
        if (files.contains(name)) return name;
    }
    return {};
}
