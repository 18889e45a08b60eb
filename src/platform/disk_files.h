#pragma once
#include <string>
#include <string_view>

#include "platform/file_services.h"

// The file services on the POSIX file system, relative to the current
// directory.
class DiskFiles : public FileServices {
public:
    std::vector<std::string> listPictureFiles() override;
    std::unique_ptr<RecordReader> openForReading(const std::string& name) override;
    std::unique_ptr<RecordWriter> openForWriting(const std::string& name) override;
};

// Replaces the file `name` by `bytes` as a save replaces a picture: the bytes
// go to a new copy beside it, renamed into place only when complete (a
// symbolic link is followed). Throws ServiceFailure, leaving the old file.
void replaceWholeFile(const std::string& name, std::string_view bytes);
