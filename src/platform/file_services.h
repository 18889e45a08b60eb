#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A picture file: 88 records of 80 bytes, record n holding page line n.
constexpr int recordLength = 80;
constexpr int recordCount = 88;
// The bytes of a whole picture file.
constexpr long pictureFileSize = static_cast<long>(recordLength) * recordCount;

// One record of a picture file.
using Record = std::array<std::uint8_t, recordLength>;

// What tells one version of a file from another: a save by another program
// changes at least one of these.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// A picture file opened for loading.
class RecordReader {
public:
    virtual ~RecordReader() = default;
    virtual std::uint64_t length() = 0;
    // Record n, counted from 1. Bytes past the end of the file read as blanks.
    virtual Record readRecord(int n) = 0;
};

// A picture file being saved. Records go to a new copy of the file; commit()
// puts it in place of the old one in a single step, so the file on disk is
// always either the old picture or the complete new one. A writer destroyed
// without commit() leaves the old file as it was.
class RecordWriter {
public:
    virtual ~RecordWriter() = default;
    virtual void writeRecord(int n, const Record& record) = 0;
    virtual void commit() = 0;
};

// A file being saved whole (a picture kept as text): its bytes go to a new
// copy, and commit() puts it in place as RecordWriter's does. A writer
// destroyed without commit() leaves the old file as it was.
class FileWriter {
public:
    virtual ~FileWriter() = default;
    // Adds `bytes` after those written so far.
    virtual void write(std::string_view bytes) = 0;
    virtual void commit() = 0;
};

// The disk services of the program. Every call that fails throws
// ServiceFailure.
class FileServices {
public:
    virtual ~FileServices() = default;
    // Names in the current directory that end in ".img", capitals ignored,
    // sorted. Throws ServiceFailure(fileNotFound) when there is none.
    virtual std::vector<std::string> listPictureFiles() = 0;
    // Opens a picture for reading only; a missing name is created empty.
    virtual std::unique_ptr<RecordReader> openForReading(const std::string& name) = 0;
    // Opens a picture for saving; see RecordWriter.
    virtual std::unique_ptr<RecordWriter> openForWriting(const std::string& name) = 0;
    // The stamp of the file `name` (a link followed), or none when there is
    // no such file.
    virtual std::optional<FileStamp> stampOf(const std::string& name) = 0;
    // Writes `bytes` as an emergency copy of the picture `picture`: a new
    // file named `base`, or where that name is taken `base.1`, `base.2`, ...,
    // never replacing a file nor going through a link, with the picture's
    // permission bits. Returns the name written; throws ServiceFailure.
    virtual std::string writeEmergencyCopy(const std::string& base, const std::string& picture,
                                           std::string_view bytes) = 0;
    // The first existing emergency copy of `base` (see writeEmergencyCopy),
    // the lowest number first; "" when there is none.
    virtual std::string findEmergencyCopy(const std::string& base) = 0;
    // Opens a file for saving whole, by the rules of a picture's save; the
    // file ends with the new bytes.
    virtual std::unique_ptr<FileWriter> openForReplacing(const std::string& name) = 0;
};
