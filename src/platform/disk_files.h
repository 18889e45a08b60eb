#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_services.h"

class ByteWriter;

// The file services on the POSIX file system, relative to the current
// directory. A save writes a new copy beside the picture and renames it into
// place; where the directory takes no new file, or the picture has other hard
// links that must keep seeing it, the save writes the file in place instead,
// once the whole new picture is in memory and the disk has room for all of it.
class DiskFiles : public FileServices {
public:
    std::vector<std::string> listPictureFiles() override;
    std::unique_ptr<RecordReader> openForReading(const std::string& name) override;
    std::unique_ptr<RecordWriter> openForWriting(const std::string& name) override;
    std::optional<FileStamp> stampOf(const std::string& name) override;

    // Replaces the file `name` by `bytes` as a save replaces a picture (a
    // symbolic link is followed), the file ending with the new bytes. Throws
    // ServiceFailure, leaving the old file.
    void replaceWholeFile(const std::string& name, std::string_view bytes);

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
