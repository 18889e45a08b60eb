// Runs every black-box case folder through the whole program on the
// scripted console and compares what it expects (see case_folder.h).
#include <gtest/gtest.h>

#include "cases/case_folder.h"
#include "platform/cp437.h"
#include "support/session.h"
#include "support/test_names.h"

namespace {

// The row is trimmed first and only then converted, so trailing blanks never reach the output.
std::string utf8Line(const std::string& codes) {
    std::string out;
    for (char c : trimmed(codes)) out += cp437::glyph(static_cast<std::uint8_t>(c));
    return out;
}

std::string pageText(Session& s) {
    std::string out;
    // Every page line is written with its newline, including empty ones, so a page file must have
    // all Document::lineCount lines.
    for (int n = 1; n <= Document::lineCount; ++n) out += utf8Line(s.line(n)) + "\n";
    return out;
}

class BlackBox : public testing::TestWithParam<std::string> {};

TEST_P(BlackBox, Case) {
    const CaseFolder folder = loadCase(GetParam());
    // ASSERT ends the test here, because a folder with nothing to check would otherwise always
    // pass.
    ASSERT_TRUE(folder.expectsSomething()) << "the case expects nothing";
    Session s;
    // The starting pictures go into the session's file map before the run, so the program sees
    // them from launch.
    s.files.files = folder.startFiles;
    s.runProgramWith(folder.keys);

    if (folder.page) {
        EXPECT_EQ(pageText(s), *folder.page);
    }
    if (folder.screen) {
        EXPECT_EQ(screenText(s.screen()), *folder.screen);
    }
    if (folder.colours) {
        // The expected file is given as its own legend, so the output equals it only when every
        // cell's letter and every legend line match.
        EXPECT_EQ(coloursText(s.screen(), *folder.colours), *folder.colours);
    }
    for (const auto& [name, bytes] : folder.pictures) {
        // ASSERT comes first because operator[] below would insert a missing name and compare an
        // empty string.
        ASSERT_EQ(s.files.files.count(name), 1u) << name << " was not written";
        EXPECT_EQ(s.files.files[name], bytes) << name;
    }
}

// One test per folder, named from the folder name.
INSTANTIATE_TEST_SUITE_P(Cases, BlackBox, testing::ValuesIn(caseNames()), NamedAsPrinted());

}  // namespace
