#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/file_services.h"

// File services in memory, with faults that tests switch on. Saves follow
// the disk's rule: the new content replaces the old in one step at commit.
class MemoryFiles : public FileServices {
public:
    // The files of the directory, by name: their bytes.
    std::map<std::string, std::string> files;

    // Faults: each counter makes that many next calls fail.
    int failOpenForReading = 0;
    int failOpenForWriting = 0;
    int failCommit = 0;
    int failListing = 0;  // fails with a kind other than a missing file
    std::map<int, int> failRead;   // record number -> failures left
    std::map<int, int> failWrite;  // record number -> failures left

    // Calls seen, for checking where the program went on.
    int readingOpens = 0;
    int writingOpens = 0;
    int commits = 0;

    std::vector<std::string> listPictureFiles() override;
    std::unique_ptr<RecordReader> openForReading(const std::string& name) override;
    std::unique_ptr<RecordWriter> openForWriting(const std::string& name) override;
    // Told from the name and the bytes: any change of a file changes it.
    std::optional<FileStamp> stampOf(const std::string& name) override;
    std::string writeEmergencyCopy(const std::string& base, const std::string& picture,
                                   std::string_view bytes) override;
    std::string findEmergencyCopy(const std::string& base) override;
    // Counts as a writing open, and takes the same open and commit faults.
    std::unique_ptr<FileWriter> openForReplacing(const std::string& name) override;
};

// A page-sized file content: record n holds line n.
std::string pictureBytes(const std::map<int, std::string>& lines);
