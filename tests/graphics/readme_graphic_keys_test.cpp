// The README's table of G MODE letters for the graphic keys, read from the
// README itself and typed through G MODE, so the advice cannot drift from
// the key table and the code page.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "edit/typing.h"
#include "graphics/graphic_keys.h"
#include "platform/cp437.h"
#include "support/read_file.h"
#include "support/session.h"

namespace {

// The text inside a Markdown code span: `x`, or `` x `` for a backtick.
std::string codeSpan(const std::string& cell) {
    if (cell.rfind("``", 0) == 0 && cell.size() >= 4) {
        std::string inner = cell.substr(2, cell.size() - 4);
        return inner.size() >= 2 && inner.front() == ' ' && inner.back() == ' ' ? inner.substr(1, inner.size() - 2) : inner;
    }
    if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`') return cell.substr(1, cell.size() - 2);
    return {};
}

TEST(ReadmeGraphicKeys, EveryGraphicKeyHasItsGModeLetter) {
    // The cases folder lies in tests/, beside the README's folder.
    const std::filesystem::path readme = std::filesystem::path(VELLORA_CASES_DIR).parent_path().parent_path() / "README.md";
    const std::string text = readFile(readme);
    ASSERT_FALSE(text.empty()) << readme;
    const std::regex row(R"(\n\| (Shift-)?F(\d+) \| (\S+) \| (`[^|]*`) \|)");
    int rows = 0;
    bool seen[20] = {};
    for (auto match = std::sregex_iterator(text.begin(), text.end(), row); match != std::sregex_iterator(); ++match) {
        const bool shifted = (*match)[1].matched;
        const int number = std::stoi((*match)[2]);
        const std::string glyph = (*match)[3];
        const std::string letter = codeSpan((*match)[4]);
        SCOPED_TRACE((shifted ? "Shift-F" : "F") + std::to_string(number));
        ASSERT_TRUE(number >= 1 && number <= 10);
        ASSERT_EQ(letter.size(), 1u);
        const std::uint8_t scan = static_cast<std::uint8_t>((shifted ? Scan::ShiftF1 : Scan::F1) + number - 1);
        const std::optional<std::uint8_t> code = graphicKeyFor(scan);
        ASSERT_TRUE(code);
        EXPECT_EQ(glyph, cp437::glyph(*code));

        Session s;
        s.enter();
        gMode(s.ed);
        typingStep(s.ed, static_cast<std::uint8_t>(letter[0]));
        EXPECT_EQ(s.line(1, 1, 1), std::string(1, static_cast<char>(*code))) << "G MODE " << letter;
        seen[(shifted ? 10 : 0) + number - 1] = true;
        ++rows;
    }
    EXPECT_EQ(rows, 20);
    for (int k = 0; k < 20; ++k) EXPECT_TRUE(seen[k]) << "no row for key " << k;
}

}  // namespace
