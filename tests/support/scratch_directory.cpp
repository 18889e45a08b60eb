/*
 * Gives a test its own temporary directory, named by prefix, process id and test name, which stays
 * current until destruction.
 */
#include "support/scratch_directory.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory(const std::string& prefix)
    : previous_(fs::current_path()),
      dir_(fs::temp_directory_path() / (prefix + std::to_string(getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Clears anything left by an earlier run with the same name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
}

ScratchDirectory::~ScratchDirectory() {
    fs::current_path(previous_);
    fs::remove_all(dir_);
}
