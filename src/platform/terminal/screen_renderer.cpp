#include "platform/terminal/screen_renderer.h"

#include <utility>
#include <vector>

#include "platform/cp437.h"

namespace {

constexpr std::string_view csi = "\x1b[";
constexpr int rows = ScreenBuffer::rows;
constexpr int columns = ScreenBuffer::columns;
// From this many changed blanks in a row on one background, erasing them
// with one sequence costs less than writing them.
constexpr int eraseRunMinimum = 10;
// The rows of the view, which scroll as one while the status row stays.
constexpr int scrollRows = rows - 1;
// A scroll pays when it saves the drawing of at least this many rows.
constexpr int scrollMinimumRows = 2;

bool isBlank(std::uint8_t code) { return code == ' ' || code == 0; }

// The PC counts blue as colour 1 and red as 4, ANSI the other way round.
int ansiColour(int pc) { return ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2); }

// Whether the terminal shows the two cells alike: a blank shows only its
// background.
bool looksSame(const Cell& a, const Cell& b) {
    if (isBlank(a.code) && isBlank(b.code)) return a.background == b.background;
    return a == b;
}

void appendCsi(std::string& out, int count, char final) {
    out += csi;
    if (count != 1) out += std::to_string(count);
    out += final;
}

std::string cursorPosition(int row, int column) {
    std::string out(csi);
    if (row != 1) out += std::to_string(row);
    if (column != 1) {
        out += ';';
        out += std::to_string(column);
    }
    out += 'H';
    return out;
}

}  // namespace

void ScreenRenderer::setTerminalSize(int rows, int columns) {
    if (rows == terminalRows_ && columns == terminalColumns_) return;
    terminalRows_ = rows;
    terminalColumns_ = columns;
    valid_ = false;
    noticeShown_ = false;
}

void ScreenRenderer::render(const ScreenBuffer& screen, std::string& out) {
    if (tooSmall()) {
        showNotice(out);
    } else {
        if (!valid_) redrawAll(out);
        scrollIfWorthIt(screen, out);
        drawChanges(screen, out);
        if (cursorVisible_ != screen.cursorVisible()) {
            out += screen.cursorVisible() ? "\x1b[?25h" : "\x1b[?25l";
            cursorVisible_ = screen.cursorVisible();
        }
    }
    if (screen.beeps() > beepsRung_) out.append(screen.beeps() - beepsRung_, '\a');
    beepsRung_ = screen.beeps();
}

// How many rows of the view would show their new content with the rows
// the terminal shows moved up by `shift` (down for a negative one).
int ScreenRenderer::rowsMatching(const ScreenBuffer& screen, int shift) const {
    int matching = 0;
    for (int r = 1; r <= scrollRows; ++r) {
        const int from = r + shift;
        if (from < 1 || from > scrollRows) continue;
        bool same = true;
        for (int c = 1; c <= columns && same; ++c) same = looksSame(shown_[from - 1][c - 1], screen.cell(r, c));
        matching += same;
    }
    return matching;
}

// When the view's rows have moved up or down as a whole (paging, the view
// moving down at the bottom row), the terminal moves them itself inside a
// scroll region, and only the rows that came in are drawn afterwards.
void ScreenRenderer::scrollIfWorthIt(const ScreenBuffer& screen, std::string& out) {
    const int inPlace = rowsMatching(screen, 0);
    // A scroll can only pay where enough rows changed (not for a typed key).
    if (scrollRows - inPlace < scrollMinimumRows) return;
    int bestShift = 0;
    int bestRows = inPlace + scrollMinimumRows - 1;
    for (int shift = 1 - scrollRows; shift < scrollRows; ++shift) {
        if (shift == 0) continue;
        const int matching = rowsMatching(screen, shift);
        if (matching > bestRows) {
            bestShift = shift;
            bestRows = matching;
        }
    }
    if (bestShift == 0) return;

    // The rows that come in are blank in the normal colours.
    setAttributes(Attributes{}, out);
    out += csi;
    out += "1;" + std::to_string(scrollRows) + "r";  // the margins; the cursor goes home
    if (bestShift > 0) {
        out += cursorPosition(scrollRows, 1);
        out.append(static_cast<std::size_t>(bestShift), '\n');
    } else {
        for (int k = 0; k < -bestShift; ++k) out += "\x1b" "M";
    }
    out += csi;
    out += 'r';  // margins off; the cursor goes home again
    cursorRow_ = 1;
    cursorColumn_ = 1;

    const Cell blank{' ', 7, 0};
    if (bestShift > 0) {
        for (int r = 1; r + bestShift <= scrollRows; ++r) shown_[r - 1] = shown_[r + bestShift - 1];
        for (int r = scrollRows - bestShift + 1; r <= scrollRows; ++r) shown_[r - 1].fill(blank);
    } else {
        for (int r = scrollRows; r + bestShift >= 1; --r) shown_[r - 1] = shown_[r + bestShift - 1];
        for (int r = 1; r <= -bestShift; ++r) shown_[r - 1].fill(blank);
    }
}

void ScreenRenderer::drawChanges(const ScreenBuffer& screen, std::string& out) {
    std::vector<Place> changes;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            if (!looksSame(shown_[r - 1][c - 1], screen.cell(r, c))) changes.push_back({r, c});

    const bool placeCursor = screen.cursorVisible();
    const Place target{screen.cursorRow(), screen.cursorColumn()};
    // The first change at or after the cursor's final place: the drawing
    // may pass that place on its way there.
    std::size_t passAt = changes.size();
    if (placeCursor)
        while (passAt > 0 && !(changes[passAt - 1] < target)) --passAt;
    std::optional<Attributes> saved;

    for (std::size_t i = 0; i < changes.size(); ++i) {
        const auto [r, c] = changes[i];
        if (i == passAt && attributes_ && worthPassing(target, changes[i], screen, changes.back())) {
            moveTo(target.first, target.second, out);
            out += "\x1b" "7";
            saved = attributes_;
        }
        const Cell& cell = screen.cell(r, c);
        std::size_t last = i;
        while (isBlank(cell.code) && last + 1 < changes.size() && changes[last + 1] == Place{r, changes[last].second + 1} &&
               isBlank(screen.cell(r, changes[last + 1].second).code) &&
               screen.cell(r, changes[last + 1].second).background == cell.background)
            ++last;
        moveTo(r, c, out);
        if (last - i + 1 < eraseRunMinimum) {
            drawCell(cell, r, c, out);
        } else {
            eraseRun(static_cast<int>(last - i) + 1, cell.background, out);
            i = last;
        }
    }

    if (placeCursor && Place{cursorRow_, cursorColumn_} != target) {
        const std::string move = movement(cursorRow_, cursorColumn_, target.first, target.second);
        if (saved && move.size() > 2) {
            out += "\x1b" "8";
            attributes_ = saved;
        } else {
            out += move;
        }
        cursorRow_ = target.first;
        cursorColumn_ = target.second;
    }
}

// Whether to pass the cursor's final place before drawing the change at
// `next` and have the terminal save the place and colours there: one short
// restore then puts the cursor back at the end, in the colours of its
// place, which the next key most likely writes in.
bool ScreenRenderer::worthPassing(Place target, Place next, const ScreenBuffer& screen, Place lastChange) const {
    const Cell& last = screen.cell(lastChange.first, lastChange.second);
    const Attributes lastColours{last.foreground & 15, last.background & 15, (last.foreground & 16) != 0};
    const std::size_t direct = route(next.first, next.second).size() +
                               movement(next.first, next.second, target.first, target.second).size() +
                               attributeChange(lastColours, *attributes_).size();
    const std::size_t passing = route(target.first, target.second).size() +
                                movement(target.first, target.second, next.first, next.second).size() + 4;
    return passing <= direct;
}

// Blanks the `count` cells from the cursor on in `background` with one
// sequence, which keeps the cursor where it is and paints the current
// background (xterm, tmux, VTE and the Linux console all do).
void ScreenRenderer::eraseRun(int count, int background, std::string& out) {
    Attributes erase = attributes_.value_or(Attributes{});
    erase.background = background;
    setAttributes(erase, out);
    appendCsi(out, count, 'X');
    for (int k = 0; k < count; ++k)
        shown_[cursorRow_ - 1][cursorColumn_ - 1 + k] =
            Cell{' ', static_cast<std::uint8_t>(erase.foreground), static_cast<std::uint8_t>(erase.background)};
}

void ScreenRenderer::redrawAll(std::string& out) {
    attributes_.reset();
    setAttributes(Attributes{}, out);
    out += csi;
    out += "2J";
    for (auto& line : shown_) line.fill(Cell{' ', 7, 0});
    cursorRow_ = 0;
    valid_ = true;
    noticeShown_ = false;
}

void ScreenRenderer::showNotice(std::string& out) {
    if (noticeShown_) return;
    out += "\x1b[0m\x1b[H\x1b[2J";
    out += tooSmallNotice.substr(0, static_cast<std::size_t>(terminalColumns_ > 0 ? terminalColumns_ : 0));
    out += "\x1b[?25l";
    attributes_.reset();
    cursorVisible_ = false;
    cursorRow_ = 0;
    noticeShown_ = true;
    valid_ = false;
}

ScreenRenderer::Attributes ScreenRenderer::drawnAs(const Cell& cell) const {
    Attributes wanted{cell.foreground & 15, cell.background & 15, (cell.foreground & 16) != 0};
    // A blank shows no foreground: keep the current one if the background fits.
    if (isBlank(cell.code) && attributes_ && attributes_->background == wanted.background) return *attributes_;
    return wanted;
}

void ScreenRenderer::drawCell(const Cell& cell, int row, int column, std::string& out) {
    const Attributes drawn = drawnAs(cell);
    setAttributes(drawn, out);
    out += cp437::glyph(cell.code);
    shown_[row - 1][column - 1] = Cell{cell.code, static_cast<std::uint8_t>(drawn.foreground | (drawn.blink ? 16 : 0)),
                                       static_cast<std::uint8_t>(drawn.background)};
    // Writing the terminal's last column leaves the cursor waiting to wrap,
    // where terminals disagree about relative moves: treat it as unknown.
    if (column >= terminalColumns_)
        cursorRow_ = 0;
    else
        cursorColumn_ = column + 1;
}

void ScreenRenderer::moveTo(int row, int column, std::string& out) {
    if (cursorRow_ == row && cursorColumn_ == column) return;
    out += route(row, column);
    if (gapRewrite(row, column)) {
        // The cells written again now carry the current colours.
        const auto colours = static_cast<std::uint8_t>(attributes_->foreground | (attributes_->blink ? 16 : 0));
        for (int c = cursorColumn_; c < column; ++c)
            shown_[row - 1][c - 1] = Cell{shown_[row - 1][c - 1].code, colours, static_cast<std::uint8_t>(attributes_->background)};
    }
    cursorRow_ = row;
    cursorColumn_ = column;
}

std::string ScreenRenderer::route(int row, int column) const {
    if (auto glyphs = gapRewrite(row, column)) return *glyphs;
    return movement(cursorRow_, cursorColumn_, row, column);
}

// The shortest of an absolute move and the relative ones (line feed,
// backspace, carriage return and the cursor-movement sequences); `fromRow`
// 0 when the cursor's place is unknown.
std::string ScreenRenderer::movement(int fromRow, int fromColumn, int row, int column) {
    std::string absolute = cursorPosition(row, column);
    if (fromRow == 0) return absolute;
    std::string relative;
    const int down = row - fromRow;
    if (down > 0 && down <= 3)
        relative.append(static_cast<std::size_t>(down), '\n');  // output is raw: a line feed only moves down
    else if (down > 0)
        appendCsi(relative, down, 'B');
    else if (down < 0)
        appendCsi(relative, -down, 'A');
    std::string across;
    const int right = column - fromColumn;
    if (right > 0)
        appendCsi(across, right, 'C');
    else if (right < 0 && right >= -3)
        across.append(static_cast<std::size_t>(-right), '\b');
    else if (right < 0)
        appendCsi(across, -right, 'D');
    std::string fromStart = "\r";
    if (column > 1) appendCsi(fromStart, column - 1, 'C');
    relative += across.size() <= fromStart.size() ? across : fromStart;
    return relative.size() < absolute.size() ? relative : absolute;
}

// Moving right along a row, writing the cells in between again can be
// shorter than a move, when they look the same in the current colours.
std::optional<std::string> ScreenRenderer::gapRewrite(int row, int column) const {
    if (cursorRow_ != row || cursorColumn_ >= column || !attributes_) return std::nullopt;
    const auto colours = static_cast<std::uint8_t>(attributes_->foreground | (attributes_->blink ? 16 : 0));
    const std::size_t limit = movement(cursorRow_, cursorColumn_, row, column).size();
    std::string glyphs;
    for (int c = cursorColumn_; c < column; ++c) {
        const Cell& shown = shown_[row - 1][c - 1];
        if (!looksSame(shown, Cell{shown.code, colours, static_cast<std::uint8_t>(attributes_->background)})) return std::nullopt;
        glyphs += cp437::glyph(shown.code);
        if (glyphs.size() >= limit) return std::nullopt;
    }
    return glyphs;
}

void ScreenRenderer::setAttributes(const Attributes& wanted, std::string& out) {
    if (attributes_ == wanted) return;
    out += attributeChange(attributes_, wanted);
    attributes_ = wanted;
}

// The SGR sequence from the colours `from` (unknown: nothing) to `wanted`.
std::string ScreenRenderer::attributeChange(const std::optional<Attributes>& from, const Attributes& wanted) const {
    if (from == wanted) return {};
    std::string parameters;
    const auto add = [&parameters](int n) {
        if (!parameters.empty()) parameters += ';';
        parameters += std::to_string(n);
    };
    const bool reset = !from;
    if (reset) add(0);
    const Attributes was = reset ? Attributes{-1, -1, false} : *from;
    if (eightColours_) {
        const bool bold = (wanted.foreground & 8) != 0;
        if (bold != (!reset && (was.foreground & 8) != 0)) add(bold ? 1 : 22);
        if (reset || (was.foreground & 7) != (wanted.foreground & 7)) add(30 + ansiColour(wanted.foreground & 7));
    } else if (was.foreground != wanted.foreground) {
        add((wanted.foreground & 8 ? 90 : 30) + ansiColour(wanted.foreground & 7));
    }
    if (was.background != wanted.background) {
        // The bright backgrounds (8-15) show as such where the terminal has
        // them, and as their dim colour where it has only eight.
        const bool bright = (wanted.background & 8) != 0 && !eightColours_;
        add((bright ? 100 : 40) + ansiColour(wanted.background & 7));
    }
    if (was.blink != wanted.blink) add(wanted.blink ? 5 : 25);
    return std::string(csi) + parameters + 'm';
}
