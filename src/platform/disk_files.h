#pragma once
#include "platform/file_services.h"

// The file services on the POSIX file system, relative to the current
// directory.
class DiskFiles : public FileServices {
public:
    std::vector<std::string> listPictureFiles() override;
    std::unique_ptr<RecordReader> openForReading(const std::string& name) override;
    std::unique_ptr<RecordWriter> openForWriting(const std::string& name) override;
};
