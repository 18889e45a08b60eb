#include "cases/case_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "support/read_file.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> readIfThere(const fs::path& path) {
    if (!fs::exists(path)) return std::nullopt;
    return readFile(path);
}

}  // namespace

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(VELLORA_CASES_DIR))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

CaseFolder loadCase(const std::string& name) {
    const fs::path dir = fs::path(VELLORA_CASES_DIR) / name;
    CaseFolder folder;
    folder.name = name;
    folder.keys = readFile(dir / "keys");
    if (fs::is_directory(dir / "files"))
        for (const auto& entry : fs::directory_iterator(dir / "files"))
            folder.startFiles[entry.path().filename().string()] = readFile(entry.path());
    folder.page = readIfThere(dir / "page");
    folder.screen = readIfThere(dir / "screen");
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && file.size() > 4 && file.substr(file.size() - 4) == ".IMG")
            folder.pictures[file] = readFile(entry.path());
    }
    return folder;
}

std::string caseTestName(const std::string& name) {
    std::string test = name;
    for (char& c : test)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return test;
}
