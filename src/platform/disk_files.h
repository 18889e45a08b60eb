#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_services.h"

// A writer of a file's bytes at their places; a record is its 80 bytes at
// its place in the file. Nothing is in the file's place before commit.
class ByteWriter : public RecordWriter {
public:
    virtual void writeAt(std::string_view bytes, off_t offset) = 0;
    void writeRecord(int n, const Record& record) override;
};

// The file services on the POSIX file system, relative to the current
// directory. A save writes a new copy beside the picture and renames it into
// place; where the directory takes no new file, or the picture has other hard
// links that must keep seeing it, the save writes the file in place instead,
// once the whole new picture is in memory and the disk has room for all of it.
// A writer it opens calls back into it: the DiskFiles must outlive its writers.
class DiskFiles : public FileServices {
public:
    std::vector<std::string> listPictureFiles() override;
    std::unique_ptr<RecordReader> openForReading(const std::string& name) override;
    std::unique_ptr<RecordWriter> openForWriting(const std::string& name) override;
    std::optional<FileStamp> stampOf(const std::string& name) override;
    std::string writeEmergencyCopy(const std::string& base, const std::string& picture,
                                   std::string_view bytes) override;
    std::string findEmergencyCopy(const std::string& base) override;
    std::unique_ptr<FileWriter> openForReplacing(const std::string& name) override;

    // Replaces the file `name` by `bytes` as a save replaces a picture (a
    // symbolic link is followed), the file ending with the new bytes. Throws
    // ServiceFailure, leaving the old file.
    void replaceWholeFile(const std::string& name, std::string_view bytes);
    // The same replacement written in pieces, for bytes made a piece at a time.
    std::unique_ptr<ByteWriter> openWholeFile(const std::string& name);

    // What a save's new copy of `name` is called while it is written: a
    // hidden name beside it that says whose it is, six random characters at
    // the end.
    static std::string temporaryPattern(const std::string& name);

protected:
    // The calls of a save that a file system may refuse, as mkostemp,
    // fchown and posix_fallocate make them (the last returns the error
    // number); tests put refusing ones in.
    virtual int makeTemporary(std::string& pattern);
    virtual int changeOwner(int fd, uid_t owner, gid_t group);
    virtual int reserveSpace(int fd, off_t size);

private:
    std::unique_ptr<ByteWriter> openWriter(const std::string& name, bool keepTail);
};
