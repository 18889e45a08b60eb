/*
 * Checks that ScreenRenderer turns the contents of a ScreenBuffer into terminal output that, when
 * fed to a TerminalModel, shows every cell's glyph, colours and blink bit and the buffer's cursor.
 * Each test renders, feeds the bytes to the model and compares the two with expectShows. The
 * renderer keeps what it has sent between calls, so later renders send only changes, bells,
 * scrolls for moved view rows, or nothing at all. The tests also cover terminals larger than the
 * buffer, terminals with eight colours, and a terminal too small to show the buffer, where only a
 * notice appears.
 */
#include "platform/terminal/screen_renderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/cp437.h"
#include "platform/terminal/terminal_model.h"

namespace {

// ANSI's number of each PC colour: blue and red trade places.
constexpr int ansiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Whether the model terminal shows what the buffer holds: glyphs, colours,
// blinking, the cursor.
void expectShows(const TerminalModel& model, const ScreenBuffer& screen, bool eightColours, const std::string& when) {
    // At most three wrong cells are reported, and the scan stops after the third, so one fault
    // does not flood the output.
    int wrong = 0;
    for (int r = 1; r <= ScreenBuffer::rows && wrong < 3; ++r) {
        for (int c = 1; c <= ScreenBuffer::columns && wrong < 3; ++c) {
            const Cell& want = screen.cell(r, c);
            const ModelCell& got = model.cell(r, c);
            const char32_t glyph = cp437::toUnicode(want.code);
            // A bright background shows as such, or as its dim colour on 8 colours.
            const bool brightBackground = (want.background & 8) != 0 && !eightColours;
            // For example, background 9 is ansiOf[1] = 4 plus 8, that is 12 on 16 colours; on 8
            // colours the bright bit is dropped and it is 4.
            bool same = got.character == glyph && got.background == ansiOf[want.background & 7] + (brightBackground ? 8 : 0);
            // A blank cell shows no foreground, so foreground, bold and blink are compared only
            // for other glyphs.
            if (same && glyph != U' ') {
                const int fg = want.foreground & 15;
                const bool bright = fg >= 8;
                // On 8 colours a bright foreground must come out bold: foreground 12 gives
                // ansiOf[4] = 1 with bold; on 16 colours it must be 9, not bold. Bit 16 of the
                // foreground is the blink bit.
                if (eightColours)
                    same = got.foreground == ansiOf[fg & 7] && got.bold == bright;
                else
                    same = got.foreground == ansiOf[fg & 7] + (bright ? 8 : 0) && !got.bold;
                same = same && got.blink == ((want.foreground & 16) != 0);
            }
            if (!same) {
                ++wrong;
                ADD_FAILURE() << when << ": cell " << r << "," << c << " should be code " << int(want.code) << " in "
                              << int(want.foreground) << "/" << int(want.background) << ", shows U+" << std::hex
                              << std::uint32_t(got.character) << std::dec << " fg " << got.foreground << " bg "
                              << got.background << (got.bold ? " bold" : "");
            }
        }
    }
    EXPECT_EQ(model.cursorVisible(), screen.cursorVisible()) << when;
    // The cursor's position is compared only while it is shown.
    if (screen.cursorVisible()) {
        EXPECT_EQ(model.cursorRow(), screen.cursorRow()) << when;
        EXPECT_EQ(model.cursorColumn(), screen.cursorColumn()) << when;
    }
}

// A small, fixed pseudo-random sequence.
struct Random {
    std::uint32_t state;
    int below(int n) {
        // A linear congruential step; dropping the low 8 bits of the state before the modulo uses
        // its higher bits.
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    }
};

struct Terminal {
    int rows, columns;
    bool eightColours;
};

// Moves rows 1 to 24 up by `shift` (down for a negative one), cell by cell
// with their colours, as a view does when it pages; rows that come in are blank.
void shiftRows(ScreenBuffer& screen, int shift) {
    // The copy is read while the screen is written, so a row already overwritten is never read
    // again as a source.
    const ScreenBuffer before = screen;
    for (int r = 1; r <= 24; ++r) {
        for (int c = 1; c <= 80; ++c) {
            // With a shift of 3, row 1 takes old row 4, and rows 22 to 24 would come from 25 to
            // 27, which are outside the range, so they get a blank Cell{}. Row 25 is left alone.
            const int from = r + shift;
            const Cell cell = from >= 1 && from <= 24 ? before.cell(from, c) : Cell{};
            screen.setColor(cell.foreground, cell.background);
            screen.locate(r, c);
            screen.printGlyphs(std::string(1, static_cast<char>(cell.code)));
        }
    }
}

TEST(ScreenRenderer, AllCodesInAllColoursReachTheTerminal) {
    // A standard 25 by 80 terminal, a larger one, and one with only eight colours.
    for (const Terminal& t : {Terminal{25, 80, false}, Terminal{30, 100, false}, Terminal{25, 80, true}}) {
        ScreenBuffer screen;
        for (int code = 0; code < 256; ++code) {
            // Code 200, for example, gets foreground 8 (200 % 32) and background 12 (200 / 16);
            // foregrounds from 16 to 31 carry the blink bit, and backgrounds run from 0 to 15.
            screen.setColor(code % 32, code / 16);
            screen.printGlyphs(std::string(1, static_cast<char>(code)));
        }
        // The bottom right cell also gets a blinking foreground, so the last cell of the buffer is
        // drawn as well.
        screen.locate(25, 80);
        screen.setColor(31, 7);
        screen.printGlyphs("\xdb");
        ScreenRenderer renderer(t.eightColours);
        renderer.setTerminalSize(t.rows, t.columns);
        TerminalModel model(t.rows, t.columns);
        std::string out;
        renderer.render(screen, out);
        model.feed(out);
        expectShows(model, screen, t.eightColours, std::to_string(t.columns) + " columns");
        // Nothing else on the terminal is touched.
        for (int r = 1; r <= t.rows; ++r)
            for (int c = 81; c <= t.columns; ++c) EXPECT_EQ(model.cell(r, c).character, U' ');
    }
}

// Four hundred rounds of random edits on three terminals, rendered after each round. The model
// must match the buffer and have rung as many bells as the buffer beeped; the loop stops at the
// first round that fails.
TEST(ScreenRenderer, StaysInStepThroughManyChanges) {
    for (const Terminal& t : {Terminal{25, 80, false}, Terminal{40, 132, false}, Terminal{25, 80, true}}) {
        ScreenBuffer screen;
        ScreenRenderer renderer(t.eightColours);
        renderer.setTerminalSize(t.rows, t.columns);
        TerminalModel model(t.rows, t.columns);
        Random random{12345};
        for (int round = 0; round < 400; ++round) {
            const int edits = 1 + random.below(6);
            for (int e = 0; e < edits; ++e) {
                screen.setColor(random.below(32), random.below(16));
                screen.locate(1 + random.below(25), 1 + random.below(80));
                // Case 0 writes up to 120 spaces, which may run past the end of a row, 1 writes a
                // run of one glyph, and 2 rarely clears the screen or shifts rows by -23 to 23.
                // Case 3 beeps, and 4 to 7 write up to 12 random bytes.
                switch (random.below(8)) {
                case 0: screen.printGlyphs(std::string(static_cast<std::size_t>(1 + random.below(120)), ' ')); break;
                case 1: screen.printGlyphs(std::string(static_cast<std::size_t>(1 + random.below(30)), '\xc4')); break;
                case 2:
                    if (random.below(10) == 0) screen.clearScreen();
                    else if (random.below(3) == 0) shiftRows(screen, random.below(47) - 23);
                    break;
                case 3: screen.beep(); break;
                default: {
                    std::string text;
                    for (int k = random.below(12); k >= 0; --k) text += static_cast<char>(random.below(256));
                    screen.printGlyphs(text);
                }
                }
            }
            // The cursor is shown in three rounds out of four.
            screen.showCursor(random.below(4) != 0);
            std::string out;
            renderer.render(screen, out);
            model.feed(out);
            expectShows(model, screen, t.eightColours, "round " + std::to_string(round));
            EXPECT_EQ(model.bells(), static_cast<int>(screen.beeps()));
            if (HasFailure()) return;
        }
    }
}

// Writing the last column leaves a terminal's cursor waiting to wrap, where
// relative moves go wrong; the cursor must still end where it belongs.
TEST(ScreenRenderer, PutsTheCursorRightAfterWritingTheLastColumn) {
    // At width 100, column 80 is not the terminal's last column, so both cases are covered.
    for (const int width : {80, 100}) {
        for (const auto& [row, column] : {std::pair{5, 80}, {5, 79}, {5, 77}, {6, 1}, {4, 80}, {25, 80}})
        for (const bool alsoLastRow : {false, true}) {
            ScreenBuffer screen;
            ScreenRenderer renderer;
            renderer.setTerminalSize(25, width);
            TerminalModel model(25, width);
            std::string out;
            // The first render sends the blank screen, so the second render sends only the edit
            // and the cursor move.
            renderer.render(screen, out);
            screen.locate(5, 75);
            // Starting at column 75, the six letters fill columns 75 to 80 and end on the last
            // column.
            screen.printGlyphs("ABCDEF");
            if (alsoLastRow) {
                screen.locate(25, 78);
                screen.printGlyphs("xyz");
            }
            screen.locate(row, column);
            // Because out is not cleared, the model is fed the output of both renders, in order.
            renderer.render(screen, out);
            model.feed(out);
            expectShows(model, screen, false, "cursor at " + std::to_string(row) + "," + std::to_string(column));
        }
    }
}

// Black on colour 15: bright white where the terminal has 16 backgrounds,
// light grey where it has 8; either way drawn once and then left alone.
TEST(ScreenRenderer, BackgroundFifteenIsBrightWhiteOrLightGrey) {
    // Each pair gives whether the renderer has eight colours and the background the model must
    // show.
    for (const auto& [eightColours, shown] : {std::pair{false, 15}, std::pair{true, 7}}) {
        ScreenBuffer screen;
        screen.setColor(0, 15);
        screen.printText("M/s");
        ScreenRenderer renderer(eightColours);
        TerminalModel model(25, 80);
        std::string out;
        renderer.render(screen, out);
        model.feed(out);
        EXPECT_EQ(model.cell(1, 2).character, U'/');
        EXPECT_EQ(model.cell(1, 2).background, shown) << "eight colours: " << eightColours;
        EXPECT_EQ(model.cell(1, 2).foreground, 0);
        // A second render of the unchanged screen must send nothing, even though the colour shown
        // differs from the buffer's colour 15.
        out.clear();
        renderer.render(screen, out);
        EXPECT_EQ(out, "") << "eight colours: " << eightColours;
    }
}

TEST(ScreenRenderer, SendsOnlyWhatChanged) {
    ScreenBuffer screen;
    screen.printGlyphs("Hello");
    ScreenRenderer renderer;
    std::string out;
    renderer.render(screen, out);
    out.clear();
    renderer.render(screen, out);
    EXPECT_EQ(out, "");
    // The cursor is after "Hello": one more letter is just that letter.
    screen.printGlyphs("!");
    renderer.render(screen, out);
    EXPECT_EQ(out, "!");
    out.clear();
    screen.beep();
    screen.beep();
    renderer.render(screen, out);
    // Each beep becomes one BEL byte.
    EXPECT_EQ(out, "\a\a");
}

TEST(ScreenRenderer, ATooSmallTerminalShowsOnlyTheNoticeUntilItGrows) {
    ScreenBuffer screen;
    screen.printGlyphs("picture");
    ScreenRenderer renderer;
    // The renderer is told 24 by 80, one row short of the buffer, while the model is large enough
    // for the growth that comes later.
    renderer.setTerminalSize(24, 80);
    TerminalModel model(30, 100);
    std::string out;
    renderer.render(screen, out);
    EXPECT_NE(out.find(ScreenRenderer::tooSmallNotice), std::string::npos);
    EXPECT_EQ(out.find("picture"), std::string::npos);
    model.feed(out);
    out.clear();
    screen.printGlyphs(" more");
    renderer.render(screen, out);
    // While the terminal is too small, changes to the buffer send nothing.
    EXPECT_EQ(out, "");

    renderer.setTerminalSize(30, 100);
    renderer.render(screen, out);
    model.feed(out);
    // After growing, the whole buffer is drawn, including " more", which was added while the
    // terminal was too small.
    expectShows(model, screen, false, "after growing");
}

TEST(ScreenRenderer, TheNoticeFitsAnyTerminalDownToOneCell) {
    ScreenBuffer screen;
    screen.printGlyphs("picture");
    const std::string notice(ScreenRenderer::tooSmallNotice);
    // The sizes run from a single cell down to sizes one row or one column short of 25 by 80.
    for (const auto& [rows, columns] : {std::pair{1, 1}, {1, 12}, {3, 20}, {24, 80}, {25, 79}}) {
        ScreenRenderer renderer;
        renderer.setTerminalSize(rows, columns);
        ASSERT_TRUE(renderer.tooSmall());
        TerminalModel model(rows, columns);
        std::string out;
        renderer.render(screen, out);
        model.feed(out);
        std::u32string shown;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c) shown += model.cell(r, c).character;
        // The cells are read row by row, so the notice must start at the top left, cut to the
        // terminal's width, with every other cell blank; at 1 by 1 only its first character shows.
        const std::size_t visible = std::min<std::size_t>(notice.size(), static_cast<std::size_t>(columns));
        EXPECT_EQ(shown.substr(0, visible), std::u32string(notice.begin(), notice.begin() + static_cast<long>(visible)))
            << rows << " x " << columns;
        EXPECT_EQ(shown.find_first_not_of(U' ', visible), std::u32string::npos) << rows << " x " << columns;
        EXPECT_FALSE(model.cursorVisible());
    }
}

}  // namespace

namespace {

// Rows 1 to 24 each show their own line of a page of 88 distinct lines,
// from `top` on; row 25 holds a status text that stays.
void showPageFrom(ScreenBuffer& screen, int top) {
    for (int row = 1; row <= 24; ++row) {
        std::string text;
        for (int column = 1; column <= (row == 24 ? 79 : 80); ++column)
            text += static_cast<char>(0xB3 + (top + row + column * 7) % 40);
        screen.locate(row, 1);
        screen.printGlyphs(text);
    }
    screen.locate(25, 1);
    screen.printGlyphs("status");
    // The cursor is parked at the same place for every page, so a move of the view does not change
    // it.
    screen.locate(3, 4);
}

TEST(ScreenRenderer, MovedViewRowsAreScrolledNotRedrawn) {
    // Moves of 16 rows and of one row, in each direction.
    for (const auto& [from, to] : {std::pair{1, 17}, std::pair{17, 1}, std::pair{30, 31}, std::pair{31, 30}}) {
        ScreenBuffer screen;
        ScreenRenderer renderer;
        TerminalModel model(25, 80);
        std::string out;
        showPageFrom(screen, from);
        renderer.render(screen, out);
        model.feed(out);
        out.clear();
        showPageFrom(screen, to);
        renderer.render(screen, out);
        model.feed(out);
        const std::string when = "view from line " + std::to_string(from) + " to " + std::to_string(to);
        expectShows(model, screen, false, when);
        // The scroll region must cover rows 1 to 24 only, so the status on row 25 stays where it
        // is.
        EXPECT_NE(out.find("\x1b[1;24r"), std::string::npos) << when;
        // Only the rows that came in are drawn: 3 bytes a glyph.
        const std::size_t newRows = static_cast<std::size_t>(std::abs(to - from));
        // From 1 to 17, newRows is 16, so the bound is 17 * 80 * 3 = 4080 bytes, below the 5760
        // that redrawing all 24 rows would take.
        EXPECT_LT(out.size(), (newRows + 1) * 80 * 3) << when;
    }
}

}  // namespace
