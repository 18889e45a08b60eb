#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/screen_buffer.h"

// Brings a terminal from what it shows to what a ScreenBuffer holds, in as
// few bytes as it can: it keeps a copy of the terminal's cells, cursor and
// colours, and sends only the cells that changed, the cursor moves that are
// needed and the colours that differ.
class ScreenRenderer {
public:
    // `eightColours`: the terminal has 8 colours, so bright foregrounds are
    // bold and bright backgrounds show as their dim colour (15 as light grey).
    explicit ScreenRenderer(bool eightColours = false) : eightColours_(eightColours) {}

    // The terminal's size; a change redraws everything.
    void setTerminalSize(int rows, int columns);
    // True while the terminal is smaller than the screen and shows only the notice.
    bool tooSmall() const { return terminalRows_ < ScreenBuffer::rows || terminalColumns_ < ScreenBuffer::columns; }
    // Forgets what the terminal shows; the next render redraws everything.
    void invalidate() {
        valid_ = false;
        noticeShown_ = false;
        cursorVisible_.reset();
    }
    // Appends to `out` what makes the terminal show `screen`, with a BEL for
    // each beep since the last render.
    void render(const ScreenBuffer& screen, std::string& out);

    // The line shown alone on a terminal smaller than the screen.
    static constexpr std::string_view tooSmallNotice = "Please make the window at least 80 x 25 for Vellora.";

private:
    // The colours a cell is drawn in, as PC colour numbers.
    struct Attributes {
        int foreground = 7;  // 0-15
        int background = 0;  // 0-15
        bool blink = false;
        friend bool operator==(const Attributes&, const Attributes&) = default;
    };
    using Cells = std::array<std::array<Cell, ScreenBuffer::columns>, ScreenBuffer::rows>;
    // A row and a column; pairs order as the screen is drawn.
    using Place = std::pair<int, int>;

    void scrollIfWorthIt(const ScreenBuffer& screen, std::string& out);
    int rowsMatching(const ScreenBuffer& screen, int shift) const;
    void drawChanges(const ScreenBuffer& screen, std::string& out);
    bool worthPassing(Place target, Place next, const ScreenBuffer& screen, Place lastChange) const;
    void eraseRun(int count, int background, std::string& out);
    void redrawAll(std::string& out);
    void showNotice(std::string& out);
    void drawCell(const Cell& cell, int row, int column, std::string& out);
    void moveTo(int row, int column, std::string& out);
    std::string route(int row, int column) const;
    static std::string movement(int fromRow, int fromColumn, int row, int column);
    std::optional<std::string> gapRewrite(int row, int column) const;
    void setAttributes(const Attributes& wanted, std::string& out);
    std::string attributeChange(const std::optional<Attributes>& from, const Attributes& wanted) const;
    Attributes drawnAs(const Cell& cell) const;

    bool eightColours_;
    int terminalRows_ = ScreenBuffer::rows;
    int terminalColumns_ = ScreenBuffer::columns;
    bool valid_ = false;
    bool noticeShown_ = false;
    Cells shown_{};
    // Where the terminal's cursor is; row 0 when unknown.
    int cursorRow_ = 0;
    int cursorColumn_ = 0;
    std::optional<Attributes> attributes_;
    std::optional<bool> cursorVisible_;
    unsigned beepsRung_ = 0;
};
