// Runs every black-box case folder below tests/cases through the whole
// program on the scripted console and compares what it expects.
//
// A case folder holds:
//   keys      the keys from launch on (tmux key names, "text", # comments)
//   files/    optional: the pictures in the directory when the program starts
//   page      optional: the 88 page lines at the end, as UTF-8, trailing blanks left out
//   screen    optional: the 25 screen rows as UTF-8, trailing blanks left out,
//             then a line "cursor ROW COLUMN"
//   *.IMG     optional: the exact bytes of a picture file at the end
// A case with no expectation at all is an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "support/session.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::string utf8Line(const std::string& codes) {
    std::string out;
    for (char c : trimmed(codes)) out += cp437::glyph(static_cast<std::uint8_t>(c));
    return out;
}

std::string pageText(Session& s) {
    std::string out;
    for (int n = 1; n <= Document::lineCount; ++n) out += utf8Line(s.line(n)) + "\n";
    return out;
}

std::string screenText(Session& s) {
    std::string out;
    for (int r = 1; r <= ScreenBuffer::rows; ++r) out += utf8Line(s.row(r)) + "\n";
    out += "cursor " + std::to_string(s.screen().cursorRow()) + " " + std::to_string(s.screen().cursorColumn()) + "\n";
    return out;
}

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(VELLORA_CASES_DIR))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class BlackBox : public testing::TestWithParam<std::string> {};

TEST_P(BlackBox, Case) {
    const fs::path dir = fs::path(VELLORA_CASES_DIR) / GetParam();
    Session s;
    if (fs::is_directory(dir / "files"))
        for (const auto& entry : fs::directory_iterator(dir / "files"))
            s.files.files[entry.path().filename().string()] = readFile(entry.path());
    s.runProgramWith(readFile(dir / "keys"));

    int expectations = 0;
    if (fs::exists(dir / "page")) {
        ++expectations;
        EXPECT_EQ(pageText(s), readFile(dir / "page"));
    }
    if (fs::exists(dir / "screen")) {
        ++expectations;
        EXPECT_EQ(screenText(s), readFile(dir / "screen"));
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() > 4 && name.substr(name.size() - 4) == ".IMG") {
            ++expectations;
            ASSERT_EQ(s.files.files.count(name), 1u) << name << " was not written";
            EXPECT_EQ(s.files.files[name], readFile(entry.path())) << name;
        }
    }
    EXPECT_GT(expectations, 0) << "the case expects nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, BlackBox, testing::ValuesIn(caseNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
