#pragma once
#include <filesystem>
#include <string>

// A fresh, empty directory named after the running test, made the current
// directory while it lives; removed afterwards, the old directory restored.
class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& prefix);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};
