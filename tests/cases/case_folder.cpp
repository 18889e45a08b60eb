/*
 * Loads the black-box case folders under VELLORA_CASES_DIR and turns a ScreenBuffer into the same
 * text that a case's screen and colours files hold, so the runner can compare plain strings.
 * caseNames gives the folder names, and loadCase reads one folder into a CaseFolder. screenText
 * and coloursText read only the buffer, and coloursText also reads the expected file for its
 * legend.
 */
#include "cases/case_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <utility>

#include "platform/cp437.h"
#include "platform/screen_buffer.h"
#include "support/read_file.h"

namespace fs = std::filesystem;

namespace {

// Gives nullopt for an absent file, so an optional expectation the case does not have stays unset
// and is not checked.
std::optional<std::string> readIfThere(const fs::path& path) {
    if (!fs::exists(path)) return std::nullopt;
    return readFile(path);
}

}  // namespace

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    // Only subfolders count as cases; loose files in the cases directory are skipped.
    for (const auto& entry : fs::directory_iterator(VELLORA_CASES_DIR))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    // directory_iterator gives no set order, so sorting keeps the test list, and the test names,
    // the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

CaseFolder loadCase(const std::string& name) {
    const fs::path dir = fs::path(VELLORA_CASES_DIR) / name;
    CaseFolder folder;
    folder.name = name;
    // Unlike the optional files, keys is read with no existence check.
    folder.keys = readFile(dir / "keys");
    // files/ is optional; its entries are read one level deep and keyed by bare file name, which
    // becomes the program's starting directory.
    if (fs::is_directory(dir / "files"))
        for (const auto& entry : fs::directory_iterator(dir / "files"))
            folder.startFiles[entry.path().filename().string()] = readFile(entry.path());
    folder.page = readIfThere(dir / "page");
    folder.screen = readIfThere(dir / "screen");
    folder.colours = readIfThere(dir / "colours");
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string file = entry.path().filename().string();
        // The suffix test is case-sensitive, so "pic.img" is not taken as an expected picture, and
        // the size check skips a file named just ".IMG". The files/ folder is a directory, so its
        // pictures never land here.
        if (entry.is_regular_file() && file.size() > 4 && file.substr(file.size() - 4) == ".IMG")
            folder.pictures[file] = readFile(entry.path());
    }
    return folder;
}


std::string screenText(const ScreenBuffer& screen) {
    std::string out;
    for (int r = 1; r <= ScreenBuffer::rows; ++r) {
        // Trailing blanks are dropped before the glyphs are converted, so an all-blank row becomes
        // an empty line, as in a screen file.
        std::string codes = screen.text(r);
        while (!codes.empty() && codes.back() == ' ') codes.pop_back();
        // The cast keeps codes 128 to 255 from turning negative before the CP437 lookup.
        for (char c : codes) out += cp437::glyph(static_cast<std::uint8_t>(c));
        out += "\n";
    }
    // Rows and columns of the cursor are written as the buffer reports them, after all 25 rows.
    return out + "cursor " + std::to_string(screen.cursorRow()) + " " + std::to_string(screen.cursorColumn()) + "\n";
}

std::string coloursText(const ScreenBuffer& screen, const std::string& expected) {
    // The legend: the lines before the first blank one, kept as they are.
    std::string out;
    std::map<std::pair<int, int>, char> letters;
    std::istringstream lines(expected);
    // Copying stops at the first empty line; every legend line is copied as it is, even one that
    // does not parse.
    for (std::string line; std::getline(lines, line) && !line.empty();) {
        out += line + "\n";
        char letter = 0;
        int foreground = 0;
        int background = 0;
        std::string equals;
        std::string on;
        std::istringstream entry(line);
        // A line such as "a = 15 on 1" maps the pair {15, 1} to 'a'; a later line for the same
        // pair replaces the earlier letter.
        if (entry >> letter >> equals >> foreground >> on >> background && equals == "=" && on == "on")
            letters[{foreground, background}] = letter;
    }
    // The blank separator is always written, even when the expected text had none.
    out += "\n";
    for (int r = 1; r <= ScreenBuffer::rows; ++r) {
        // Trailing cells in 7 on 0 are cut whatever character they hold, so a row wholly in 7 on 0
        // gives an empty line.
        int end = ScreenBuffer::columns;
        while (end > 0 && screen.cell(r, end).foreground == 7 && screen.cell(r, end).background == 0) --end;
        for (int c = 1; c <= end; ++c) {
            const auto found = letters.find({screen.cell(r, c).foreground, screen.cell(r, c).background});
            // An unmapped pair writes '?', which can never match a legend letter unless the legend
            // itself uses '?'.
            out += found == letters.end() ? '?' : found->second;
        }
        out += "\n";
    }
    return out;
}
