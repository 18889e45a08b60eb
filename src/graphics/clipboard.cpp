#include "graphics/clipboard.h"

#include <algorithm>
#include <string>

#include "core/editor.h"
#include "core/picture_text.h"
#include "core/undo.h"
#include "core/view.h"
#include "graphics/block.h"

namespace {

// The page the copy takes its text from: the marked block moved to the top
// left of a blank page, or the picture (a lone corner mark as the character
// it hides).
Document copySource(const Editor& ed) {
    Document page;
    if (const auto block = markedBlock(ed)) {
        for (std::size_t k = 0; k < block->size(); ++k) page.write(static_cast<int>(k) + 1, 1, (*block)[k]);
        return page;
    }
    const PageLines lines = pageForHistory(ed);
    for (int n = 1; n <= Document::lineCount; ++n) page.setLine(n, lines[static_cast<std::size_t>(n - 1)]);
    return page;
}

// The place of a cursor that stands after `column`: one column on, or the
// next line's start after column 80, as typing moves it.
PagePlace after(int line, int column) {
    if (column < Document::lineLength) return {line, column + 1};
    if (line < Document::lineCount) return {line + 1, 1};
    return {line, Document::lineLength};
}

// The cursor to a page cell; the view moves only as far as needed to show it.
void showPlace(Editor& ed, PagePlace place) {
    const int top = std::clamp(std::clamp(ed.state.topLine, place.line - viewRows + 1, place.line), 1, lastTopLine);
    if (top != ed.state.topLine) {
        ed.state.topLine = top;
        dropCovers(ed);
    }
    ed.state.cursor = place;
}

}  // namespace

void copyToClipboard(Editor& ed) {
    const std::string text = pictureToText(copySource(ed), false);
    const auto lines = std::count(text.begin(), text.end(), '\n');
    if (const auto failure = ed.console.copyToClipboard(text)) {
        ed.screen().beep();
        showStatusNotice(ed, "Not copied: " + *failure);
        return;
    }
    showStatusNotice(ed, "Copied " + std::to_string(lines) + (lines == 1 ? " line" : " lines") + " to the clipboard");
}

void pasteText(Editor& ed, const PasteEvent& paste) {
    // An ESC has no code of its own, like any character the code page lacks;
    // taken out first, it never makes the text read as colour codes.
    bool escapes = false;
    std::string text;
    for (const std::string& line : paste.lines) (text += line) += '\n';
    for (char& byte : text)
        if (byte == '\x1b') {
            byte = '?';
            escapes = true;
        }
    TextImportReport report;
    std::vector<std::vector<std::uint8_t>> lines;
    try {
        lines = textToCodeLines(text, TextImport{U'?', false}, &report);
    } catch (const PictureTextError& error) {
        ed.screen().beep();
        showStatusNotice(ed, std::string("Not pasted: ") + error.what());
        return;
    }

    const int top = ed.state.cursor.line;
    const int left = ed.state.cursor.column;
    bool cut = paste.cut;
    PagePlace end = ed.state.cursor;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int line = top + static_cast<int>(k);
        const std::vector<std::uint8_t>& codes = lines[k];
        const auto blank = [](std::uint8_t code) { return code == ' '; };
        if (line > Document::lineCount) {
            cut = cut || !std::all_of(codes.begin(), codes.end(), blank);
            continue;
        }
        const std::size_t room = static_cast<std::size_t>(Document::lineLength - left + 1);
        const std::size_t placed = std::min(room, codes.size());
        cut = cut || !std::all_of(codes.begin() + static_cast<std::ptrdiff_t>(placed), codes.end(), blank);
        for (std::size_t c = 0; c < placed; ++c) ed.document.set(line, left + static_cast<int>(c), codes[c]);
        end = placed == 0 ? PagePlace{line, left} : after(line, left + static_cast<int>(placed) - 1);
    }
    if (cut || escapes || report.unmapped > 0) ed.screen().beep();
    showPlace(ed, end);
}
