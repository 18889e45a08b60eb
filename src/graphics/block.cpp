#include "graphics/block.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/editor.h"
#include "core/view.h"
#include "graphics/block_state.h"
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

// Puts the character a mark hides back into the page.
void unmark(Editor& ed, const BlockCorner& corner) {
    if (corner.isSet()) ed.document.set(corner.row, corner.column, corner.savedCharacter);
}

// A refusal of B MARK: a beep and its message on the status row, which
// stays until the ruler is next shown.
void refuseMark(Editor& ed, std::string_view message) { showStatusMessage(ed, 4, message); }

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
void pasteSnapshot(Editor& ed, const std::vector<std::string>& snapshot) {
    const auto [line, column] = ed.state.cursor;
    for (std::size_t k = 0; k < snapshot.size() && line + static_cast<int>(k) <= Document::lineCount; ++k)
        ed.document.write(line + static_cast<int>(k), column, snapshot[k]);
}

// Block mode off and no corners; the view is drawn anew, without the covers
// of earlier keys.
void endBlock(Editor& ed) {
    ed.state.blockMode = false;
    ed.block = BlockState{};
    dropCovers(ed);
}

// The start of B COPY and B MOVE: the real characters back under the marks,
// so that the copy holds them, then the snapshot of the block.
std::vector<std::string> liftBlock(Editor& ed, const BlockRectangle& rect) {
    unmark(ed, ed.block.firstCorner);
    unmark(ed, ed.block.secondCorner);
    return takeSnapshot(ed.document, rect);
}

}  // namespace

void toggleBlockMode(Editor& ed) {
    if (!ed.state.blockMode) {
        ed.state.blockMode = true;
        return;
    }
    ed.state.blockMode = false;
    unmark(ed, ed.block.firstCorner);
    unmark(ed, ed.block.secondCorner);
    for (const BlockCorner* corner : {&ed.block.firstCorner, &ed.block.secondCorner})
        if (corner->isSet()) showPutInLastCell(ed, PagePlace{corner->row, corner->column});
    ed.block = BlockState{};
}

void markBlockCorner(Editor& ed) {
    if (!ed.state.blockMode) {
        ed.screen().beep();
        return;
    }
    BlockState& block = ed.block;
    if (block.secondCorner.isSet()) {
        refuseMark(ed, "Block is already defined ");
        return;
    }
    const auto [line, column] = ed.state.cursor;
    if (block.firstCorner.isSet() && block.firstCorner.row == line && block.firstCorner.column == column) {
        refuseMark(ed, "Can't define Block at the same place ");
        return;
    }
    BlockCorner& corner = block.firstCorner.isSet() ? block.secondCorner : block.firstCorner;
    corner = BlockCorner{line, column, ed.document.at(line, column)};
    ed.document.set(line, column, blockMarkCharacter);
    showPutInLastCell(ed, ed.state.cursor);
}

void eraseBlock(Editor& ed) {
    if (!blockReady(ed)) return;
    blankRectangle(ed.document, rectangleOf(ed.block));
    endBlock(ed);
}

void copyBlock(Editor& ed) {
    if (!blockReady(ed)) return;
    const BlockRectangle rect = rectangleOf(ed.block);
    const auto snapshot = liftBlock(ed, rect);
    pasteSnapshot(ed, snapshot);
    endBlock(ed);
}

void moveBlock(Editor& ed) {
    if (!blockReady(ed)) return;
    const BlockRectangle rect = rectangleOf(ed.block);
    const auto snapshot = liftBlock(ed, rect);
    blankRectangle(ed.document, rect);
    pasteSnapshot(ed, snapshot);
    endBlock(ed);
}

void swapBlockLineStyle(Editor& ed) {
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

PageLines pageForHistory(const Editor& ed) {
    PageLines page;
    for (int n = 1; n <= Document::lineCount; ++n) page[static_cast<std::size_t>(n - 1)] = ed.document.line(n);
    for (const BlockCorner* corner : {&ed.block.firstCorner, &ed.block.secondCorner})
        if (corner->isSet())
            page[static_cast<std::size_t>(corner->row - 1)][static_cast<std::size_t>(corner->column - 1)] =
                corner->savedCharacter;
    return page;
}
