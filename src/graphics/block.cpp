#include "graphics/block.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/editor.h"
#include "core/view.h"
#include "graphics/box_junctions.h"

namespace {

// The marked rectangle: page lines top to bottom, `width` columns from left.
struct BlockRectangle {
    int top;
    int bottom;
    int left;
    int width;
};

BlockRectangle rectangleOf(const BlockState& block) {
    const BlockCorner& a = block.firstCorner;
    const BlockCorner& b = block.secondCorner;
    return BlockRectangle{std::min(a.row, b.row), std::max(a.row, b.row), std::min(a.column, b.column),
                          std::abs(a.column - b.column) + 1};
}

// The screen row that shows page line `line`, or 0 when it is not in view.
int screenRowOf(const Editor& ed, int line) {
    const int row = line - ed.state.topLine + 1;
    return row >= 1 && row <= viewRows ? row : 0;
}

// Writes one page character at a screen cell as its glyph and puts the
// cursor back where it was.
void showCell(Editor& ed, int row, int column, std::uint8_t code) {
    ScreenBuffer& screen = ed.screen();
    const int cursorRow = screen.cursorRow();
    const int cursorColumn = screen.cursorColumn();
    screen.locate(row, column);
    screen.printGlyphs(std::string(1, static_cast<char>(code)));
    screen.locate(cursorRow, cursorColumn);
    screen.showCursor(true);
}

// Puts the character a mark hides back into the page.
void unmark(Editor& ed, const BlockCorner& corner) {
    if (corner.isSet()) ed.document.set(corner.row, corner.column, corner.savedCharacter);
}

// A refusal of B MARK: a beep and its message on the status row, which
// stays until the ruler is next shown.
void refuseMark(Editor& ed, std::string_view message) {
    ScreenBuffer& screen = ed.screen();
    const int row = screen.cursorRow();
    const int column = screen.cursorColumn();
    screen.beep();
    screen.setColor(15, 0);
    screen.locate(25, 4);
    screen.printText(message);
    screen.setColor(7, 0);
    screen.locate(row, column);
    screen.showCursor(true);
}

bool blockReady(Editor& ed) {
    if (ed.state.blockMode && ed.block.firstCorner.isSet() && ed.block.secondCorner.isSet()) return true;
    ed.screen().beep();
    return false;
}

void blankRectangle(Document& document, const BlockRectangle& rect) {
    const std::string blanks(static_cast<std::size_t>(rect.width), ' ');
    for (int line = rect.top; line <= rect.bottom; ++line) document.write(line, rect.left, blanks);
}

// The block's lines as they are now, so that a paste over its own source
// reads the characters from before the paste.
std::vector<std::string> takeSnapshot(const Document& document, const BlockRectangle& rect) {
    std::vector<std::string> rows;
    for (int line = rect.top; line <= rect.bottom; ++line)
        rows.push_back(document.text(line, rect.left, rect.left + rect.width - 1));
    return rows;
}

// Writes the snapshot with its top-left corner at the cursor; what falls
// below line 88 or right of column 80 is dropped.
void paste(Editor& ed, const std::vector<std::string>& snapshot) {
    const int line = ed.cursorLine();
    const int column = ed.screen().cursorColumn();
    for (std::size_t k = 0; k < snapshot.size() && line + static_cast<int>(k) <= Document::lineCount; ++k)
        ed.document.write(line + static_cast<int>(k), column, snapshot[k]);
}

// Block mode off, no corners, and the view drawn anew with the cursor kept.
void endBlock(Editor& ed) {
    ed.state.blockMode = false;
    ed.block = BlockState{};
    redrawScreen(ed);
}

// The start of B COPY and B MOVE: the real characters back under the marks,
// so that the copy holds them, then the snapshot of the block.
std::vector<std::string> liftBlock(Editor& ed, const BlockRectangle& rect) {
    unmark(ed, ed.block.firstCorner);
    unmark(ed, ed.block.secondCorner);
    return takeSnapshot(ed.document, rect);
}

}  // namespace

void bMode(Editor& ed) {
    if (!ed.state.blockMode) {
        ed.state.blockMode = true;
        return;
    }
    ed.state.blockMode = false;
    for (const BlockCorner* corner : {&ed.block.firstCorner, &ed.block.secondCorner}) {
        if (!corner->isSet()) continue;
        unmark(ed, *corner);
        if (const int row = screenRowOf(ed, corner->row)) showCell(ed, row, corner->column, corner->savedCharacter);
    }
    ed.block = BlockState{};
    ed.screen().showCursor(true);
}

void bMark(Editor& ed) {
    if (!ed.state.blockMode) {
        ed.screen().beep();
        return;
    }
    BlockState& block = ed.block;
    if (block.secondCorner.isSet()) {
        refuseMark(ed, "Block is already defined ");
        return;
    }
    const int line = ed.cursorLine();
    const int column = ed.screen().cursorColumn();
    if (block.firstCorner.isSet() && block.firstCorner.row == line && block.firstCorner.column == column) {
        refuseMark(ed, "Can't define Block at the same place ");
        return;
    }
    BlockCorner& corner = block.firstCorner.isSet() ? block.secondCorner : block.firstCorner;
    corner = BlockCorner{line, column, ed.document.at(line, column)};
    ed.document.set(line, column, blockMarkCharacter);
    showCell(ed, ed.screen().cursorRow(), column, blockMarkCharacter);
}

void bErase(Editor& ed) {
    if (!blockReady(ed)) return;
    blankRectangle(ed.document, rectangleOf(ed.block));
    endBlock(ed);
}

void bCopy(Editor& ed) {
    if (!blockReady(ed)) return;
    const BlockRectangle rect = rectangleOf(ed.block);
    const auto snapshot = liftBlock(ed, rect);
    paste(ed, snapshot);
    endBlock(ed);
}

void bMove(Editor& ed) {
    if (!blockReady(ed)) return;
    const BlockRectangle rect = rectangleOf(ed.block);
    const auto snapshot = liftBlock(ed, rect);
    blankRectangle(ed.document, rect);
    paste(ed, snapshot);
    endBlock(ed);
}

void bLines(Editor& ed) {
    if (!blockReady(ed)) return;
    const BlockRectangle rect = rectangleOf(ed.block);
    unmark(ed, ed.block.firstCorner);
    unmark(ed, ed.block.secondCorner);
    const int right = rect.left + rect.width - 1;
    bool holdsSingle = false;
    for (int line = rect.top; line <= rect.bottom; ++line)
        for (int column = rect.left; column <= right; ++column)
            if (auto arms = armsOf(ed.document.at(line, column)))
                for (LineStyle style : arms->style) holdsSingle = holdsSingle || style == LineStyle::single;
    const LineStyle from = holdsSingle ? LineStyle::single : LineStyle::doubled;
    const LineStyle to = holdsSingle ? LineStyle::doubled : LineStyle::single;
    for (int line = rect.top; line <= rect.bottom; ++line) {
        for (int column = rect.left; column <= right; ++column) {
            auto arms = armsOf(ed.document.at(line, column));
            if (!arms) continue;
            for (LineStyle& style : arms->style)
                if (style == from) style = to;
            ed.document.set(line, column, boxCharacter(*arms));
        }
    }
    endBlock(ed);
}

std::optional<std::vector<std::string>> markedBlock(const Editor& ed) {
    const BlockState& block = ed.block;
    if (!ed.state.blockMode || !block.firstCorner.isSet() || !block.secondCorner.isSet()) return std::nullopt;
    const BlockRectangle rect = rectangleOf(block);
    std::vector<std::string> lines = takeSnapshot(ed.document, rect);
    for (const BlockCorner* corner : {&block.firstCorner, &block.secondCorner})
        lines[static_cast<std::size_t>(corner->row - rect.top)][static_cast<std::size_t>(corner->column - rect.left)] =
            static_cast<char>(corner->savedCharacter);
    return lines;
}
