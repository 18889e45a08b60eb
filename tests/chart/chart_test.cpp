/*
 * Tests the bar-chart form, opened with C-F9, and the chart view, opened with C-F8, by pressing
 * keys in a Session. Each test then checks page cells, screen rows and colours, the cursor, beeps
 * and the stored ChartParameters. An expected page starts as the page fillDistinct produced and
 * gets only a chart's cells overwritten, so expectPage also shows that no other cell changed.
 * Several tests let the keys run out to look at the form halfway through. The refusal cases share
 * one fixture through a table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/chart_parameters.h"
#include "support/session.h"
#include "support/view_check.h"
#include "support/test_names.h"

namespace {

// CP437 codes written into page cells: the horizontal line, the vertical line, the lower-left
// corner, the tick that marks a bar's top on the Y axis, and the full block.
constexpr std::uint8_t horizontal = 196, vertical = 179, corner = 192, tick = 180, block = 219;

// Lines and columns are 1-based and both ends are inclusive; the Page is indexed [line][column]
// from 0.
void setColumn(Page& page, int column, int fromLine, int toLine, std::uint8_t code) {
    for (int n = fromLine; n <= toLine; ++n) page[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(column - 1)] = code;
}

void setRow(Page& page, int line, int fromColumn, int toColumn, std::uint8_t code) {
    for (int c = fromColumn; c <= toColumn; ++c) page[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(c - 1)] = code;
}

void set(Page& page, int line, int column, std::uint8_t code) { setColumn(page, column, line, line, code); }

// The keys of the worked example for the cursor at row 21, column 9: origin
// column 10 and line 20 by default, X axis 30, Y axis 10, values 50, 100, 25.
constexpr const char* workedExample = "C-F9 Enter Enter \"30\" \"10\" \"3\" Enter \"50\" Enter \"100\" Enter \"25\" Enter";

// The worked example drawn over `page` with the view from line `top`.
void drawWorkedExample(Page& page, int top) {
    const int line = top - 1;  // page line = top + row - 1
    setRow(page, line + 21, 11, 39, horizontal);
    setColumn(page, 10, line + 11, line + 20, vertical);
    set(page, line + 21, 10, corner);
    set(page, line + 16, 10, tick);
    // The bars stand at 10 plus the offsets 9, 18 and 27: 50 of 100 is 5 blocks, 100 is 10 and 25
    // is 2. Each bar has a tick on the Y axis at its top line.
    setColumn(page, 19, line + 16, line + 20, block);
    set(page, line + 11, 10, tick);
    setColumn(page, 28, line + 11, line + 20, block);
    set(page, line + 19, 10, tick);
    setColumn(page, 37, line + 19, line + 20, block);
}

// The origin, the lengths and the count, in the order of the form.
std::vector<int> formNumbers(const ChartParameters& p) {
    // int16_t fields widen to int, so the vector compares directly with a list of literals.
    return {p.originColumn, p.originLine, p.xLength, p.yLength, p.parameterCount};
}

// The view rebuilt from the page, normal colours and the cursor back, visible.
void expectBackOnThePage(Session& s, int row, int column) {
    expectView(s);
    EXPECT_EQ(s.screen().cursorRow(), row);
    EXPECT_EQ(s.screen().cursorColumn(), column);
    EXPECT_TRUE(s.screen().cursorVisible());
    // The form's colours must be put back to the normal 7 on 0 once the page shows again.
    EXPECT_EQ(s.screen().foreground(), 7);
    EXPECT_EQ(s.screen().background(), 0);
}

struct ChartSession {
    Session s;
    Page page;
    ChartSession() {
        s.enter();
        // The page as filled is kept as the base that each test overwrites with the cells it
        // expects the chart to draw.
        page = fillDistinct(s);
    }
    const ChartParameters& chart() const { return s.ed.chart; }
};

TEST(Chart, WorkedExampleChangesExactlyItsCellsAndRedrawsTheView) {
    ChartSession c;
    c.s.at(21, 9);
    c.s.press(workedExample);
    drawWorkedExample(c.page, 1);
    expectPage(c.s, c.page);
    expectBackOnThePage(c.s, 21, 9);
    EXPECT_EQ(c.s.screen().beeps(), 1u);  // after "Enter the Values "
    const ChartParameters& p = c.chart();
    EXPECT_EQ(formNumbers(p), (std::vector<int>{10, 20, 30, 10, 3}));
    EXPECT_EQ(p.parameterValues[0], 50);
    EXPECT_EQ(p.parameterValues[1], 100);
    EXPECT_EQ(p.parameterValues[2], 25);
    // A slot past the count keeps 0.
    EXPECT_EQ(p.parameterValues[3], 0);
}

TEST(Chart, TheFormShowsItsTextsFieldsAndValuesInTheirPlacesAndColours) {
    Session s;
    s.enter();
    s.at(21, 9);
    // The keys run out while the third value is being typed.
    s.press("C-F9 Enter Enter \"30\" \"10\" \"3\" Enter \"50\" Enter \"100.4\" Enter \"25\"");
    ScreenBuffer& screen = s.screen();
    // The title sits at columns 35 to 44 in 15 on 1 after 34 blanks.
    EXPECT_EQ(trimmed(s.row(1)), std::string(34, ' ') + "Bar  Chart");
    EXPECT_EQ(screen.cell(1, 35), (Cell{'B', 15, 1}));
    EXPECT_EQ(screen.cell(1, 44), (Cell{'t', 15, 1}));
    EXPECT_EQ(trimmed(s.row(2)), "");
    // Compared untrimmed, so the row's full 80 columns, trailing blanks included, must match.
    EXPECT_EQ(s.row(3), "    Origin        COL   10             LINE 20" + std::string(34, ' '));
    EXPECT_EQ(s.row(5), "    Length      X Axis  30           Y Axis 10" + std::string(34, ' '));
    EXPECT_EQ(trimmed(s.row(7)), "    Number of Parameters    3");
    EXPECT_EQ(trimmed(s.row(9)), "    Enter the Values");
    // Accepted values show with two decimals, two to a row, the second pair from column 51;
    // "100.4" was stored whole, so it shows as 100.00.
    EXPECT_EQ(trimmed(s.row(11)), "          1      50.00                            2     100.00");
    // The third value is still being typed, so its raw digits show in columns 15 and 16 and the
    // cursor waits at 17.
    EXPECT_EQ(trimmed(s.row(12)), "          3   25");
    // Every label starts in column 5 in 15 on 0; typed numbers are 7 on 0 and the value numbers 1
    // and 2 are 15 on 0.
    for (int row : {3, 5, 7, 9}) EXPECT_EQ(screen.cell(row, 5), (Cell{static_cast<std::uint8_t>(s.row(row)[4]), 15, 0})) << row;
    EXPECT_EQ(screen.cell(3, 26), (Cell{'0', 7, 0}));
    EXPECT_EQ(screen.cell(3, 46), (Cell{'0', 7, 0}));
    EXPECT_EQ(screen.cell(5, 25), (Cell{'3', 7, 0}));
    EXPECT_EQ(screen.cell(7, 29), (Cell{'3', 7, 0}));
    EXPECT_EQ(screen.cell(11, 11), (Cell{'1', 15, 0}));
    EXPECT_EQ(screen.cell(11, 51), (Cell{'2', 15, 0}));
    EXPECT_EQ(screen.cell(11, 21), (Cell{'0', 7, 0}));
    EXPECT_EQ(screen.cell(12, 15), (Cell{'2', 7, 0}));
    EXPECT_EQ(screen.cursorRow(), 12);
    EXPECT_EQ(screen.cursorColumn(), 17);
    EXPECT_EQ(screen.beeps(), 1u);
}

// A session whose keys run out in the middle of the form.
struct FormSession {
    Session s;
    // The cursor position sets the default origin before C-F9, and no key after the last one given
    // is pressed.
    FormSession(int row, int column, std::string_view keys) {
        s.enter();
        s.at(row, column);
        s.press(keys);
    }
};

TEST(Chart, TheLengthLineAppearsAfterTheOriginWithTheLargestLengths) {
    FormSession origin(15, 30, "C-F9 Enter");
    EXPECT_EQ(origin.s.row(3, 25, 26), "31");
    EXPECT_EQ(origin.s.row(3, 45, 46), "14");
    // The lengths line stays blank until the origin is accepted.
    EXPECT_EQ(trimmed(origin.s.row(5)), "");
    FormSession lengths(15, 30, "C-F9 Enter Enter");
    EXPECT_EQ(lengths.s.row(5, 25, 26), "47");  // the X axis would end in column 77
    EXPECT_EQ(lengths.s.row(5, 45, 46), "14");  // the Y axis would start on row 1
    EXPECT_EQ(trimmed(lengths.s.row(7)), "");
}

TEST(Chart, DigitsTypedOverARefusedValueStayUntilTheFieldIsRewritten) {
    // Default line 2; the 4 typed over its blank is refused and not rewritten.
    FormSession refused(3, 9, "C-F9 Enter \"4\" Enter");
    EXPECT_EQ(refused.s.row(3, 45, 46), "42");
    EXPECT_EQ(refused.s.screen().beeps(), 1u);
    EXPECT_EQ(refused.s.ed.chart.originLine, 4);
    FormSession accepted(3, 9, "C-F9 Enter \"4\" Enter \"6\" Enter");
    // Once 6 is accepted, the field is rewritten right-aligned.
    EXPECT_EQ(accepted.s.row(3, 45, 46), " 6");
    // Typing 00 keeps a refused default and leaves the zeros on show.
    FormSession zeros(21, 75, "C-F9 \"00\"");
    EXPECT_EQ(zeros.s.row(3, 25, 26), "00");
    // Column 76 is the default from cursor column 75, and "00" leaves it stored.
    EXPECT_EQ(zeros.s.ed.chart.originColumn, 76);
}

// One refusal: the keys from the cursor's place, the beeps they give and the
// stored number that shows which value the same field finally took.
struct Refusal {
    const char* what;
    int row;
    int column;
    const char* keys;
    unsigned beeps;
    // Picks the one field the case checks; value is what that field must end with.
    std::function<int(const ChartParameters&)> stored;
    int value;
    friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }
};

class ChartRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(ChartRefusals, BeepAndReadTheSameFieldAgain) {
    const Refusal& r = GetParam();
    ChartSession c;
    c.s.at(r.row, r.column);
    c.s.press(r.keys);
    // The beeps count every refusal and every prompt beep since the session began.
    EXPECT_EQ(c.s.screen().beeps(), r.beeps);
    EXPECT_EQ(r.stored(c.chart()), r.value);
}

// Each lambda widens the int16_t field to int, so the comparison and gtest's printout use plain
// numbers.
const auto originColumn = [](const ChartParameters& p) { return int{p.originColumn}; };
const auto originLine = [](const ChartParameters& p) { return int{p.originLine}; };
const auto xLength = [](const ChartParameters& p) { return int{p.xLength}; };
const auto yLength = [](const ChartParameters& p) { return int{p.yLength}; };
const auto count = [](const ChartParameters& p) { return int{p.parameterCount}; };
const auto firstValue = [](const ChartParameters& p) { return int{p.parameterValues[0]}; };

// Each beep count is the refusals plus one per "Enter the Values" prompt. Worked: with origin
// column 10, an X axis of 69 would end at column 78 and is refused, while 68 ends at 77. With X
// 05, a count of 3 needs 6 columns and is refused, while 2 needs 4. In the first chart, the empty
// entry, 0, "abc" and "-0.4" all round to 0 and are refused, 12abc is read as 12, and with the
// prompt that makes 5 beeps. A later 0.3 erases the stored 50, so the next Enter is refused too.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartRefusals,
    ::testing::Values(
        Refusal{"default column 71 until one is typed", 21, 70, "C-F9 Enter \"00\" \"70\"", 2, originColumn, 70},
        Refusal{"typed column above 70", 21, 9, "C-F9 \"71\" \"99\" \"1\" Enter", 2, originColumn, 1},
        Refusal{"default line 0 to 4 until one is typed", 1, 9, "C-F9 Enter Enter \"4\" Enter \"5\" Enter", 2, originLine, 5},
        Refusal{"line above 23", 21, 9, "C-F9 Enter \"24\" \"23\"", 1, originLine, 23},
        Refusal{"X axis below 5 or past column 77", 21, 9, "C-F9 Enter Enter \"04\" \"69\" \"68\"", 2, xLength, 68},
        Refusal{"Y axis below 5 or above the line", 21, 9, "C-F9 Enter Enter \"30\" \"4\" Enter \"21\" \"20\"", 2, yLength, 20},
        Refusal{"count above 20", 21, 9, "C-F9 Enter Enter Enter Enter \"21\" \"20\"", 2, count, 20},
        Refusal{"twice the count above the X axis", 21, 9, "C-F9 Enter Enter \"05\" Enter \"3\" Enter \"2\" Enter", 2, count, 2},
        Refusal{"empty, zero and wordy values in a first chart", 21, 9,
                "C-F9 Enter Enter Enter Enter \"1\" Enter Enter \"0\" Enter \"abc\" Enter \"-0.4\" Enter \"12abc\" Enter", 5, firstValue, 12},
        Refusal{"a value rounding to 0 erases the stored one", 21, 9,
                "C-F9 Enter Enter \"30\" \"10\" \"1\" Enter \"50\" Enter "
                "C-F9 Enter Enter Enter Enter \"1\" Enter \"0.3\" Enter Enter \"-12.5\" Enter", 4, firstValue, -13},
        Refusal{"a value out of range leaves the stored one", 21, 9,
                "C-F9 Enter Enter \"30\" \"10\" \"1\" Enter \"50\" Enter "
                "C-F9 Enter Enter Enter Enter \"1\" Enter \"40000\" Enter Enter", 3, firstValue, 50},
        Refusal{"values outside the parameter range", 21, 9,
                "C-F9 Enter Enter Enter Enter \"1\" Enter \"40000\" Enter \"1e9\" Enter \"-32769\" Enter \"32767\" Enter", 4, firstValue, 32767}),
    NamedAsPrinted());

TEST(Chart, ARefusedCountDoesNotChangeTheStoredCount) {
    ChartSession c;
    c.s.at(21, 9);
    c.s.press(workedExample);
    // X 05 makes a count of 3 too wide, so the count is refused while the stored 3 stays.
    c.s.press("C-F9 Enter Enter \"05\" Enter \"3\" Enter");
    EXPECT_EQ(c.chart().parameterCount, 3);
    EXPECT_EQ(c.s.row(7, 28, 29), " 3");  // shown, refused, and read again
}

TEST(Chart, CountZeroLeavesAtOnceAndChartVShowsTheNewOriginWithTheOldValues) {
    ChartSession c;
    c.s.at(21, 9);
    c.s.press(workedExample);
    drawWorkedExample(c.page, 1);
    const unsigned beeps = c.s.screen().beeps();
    c.s.at(11, 4);  // defaults: column 5, line 10
    c.s.press("C-F9 Enter Enter \"20\" \"08\" \"11\" Enter");
    EXPECT_EQ(c.s.screen().beeps(), beeps + 2);  // the refused 11, then the 0
    expectPage(c.s, c.page);  // nothing drawn
    expectBackOnThePage(c.s, 11, 4);
    // The origin and lengths take the new numbers while the count keeps 3, so C-F8 below shows the
    // new origin with the old values.
    EXPECT_EQ(formNumbers(c.chart()), (std::vector<int>{5, 10, 20, 8, 3}));

    c.s.press("C-F8");
    EXPECT_EQ(c.s.row(3, 25, 26), " 5");
    EXPECT_EQ(c.s.row(3, 45, 46), "10");
    EXPECT_EQ(c.s.row(5, 25, 26), "20");
    EXPECT_EQ(c.s.row(5, 45, 46), " 8");
    EXPECT_EQ(c.s.row(7, 28, 29), " 3");
    EXPECT_EQ(trimmed(c.s.row(11)), "          1      50.00                            2     100.00");
}

TEST(Chart, ASecondChartReusesStoredValuesAndAHeightZeroBarTicksOverTheCorner) {
    ChartSession c;
    c.s.at(21, 9);
    c.s.press(workedExample);
    drawWorkedExample(c.page, 1);
    c.s.at(21, 49);  // origin column 50, line 20
    // Enter, 0 and abc keep 50, 100 and 25; the fourth parameter has no
    // stored value, so its Enter is refused before 7 is typed.
    c.s.press("C-F9 Enter Enter \"20\" \"10\" \"4\" Enter Enter \"0\" Enter \"abc\" Enter Enter \"7\" Enter");
    EXPECT_EQ(c.s.screen().beeps(), 3u);
    const ChartParameters& p = c.chart();
    EXPECT_EQ(p.parameterCount, 4);
    EXPECT_EQ(p.parameterValues[0], 50);
    EXPECT_EQ(p.parameterValues[1], 100);
    EXPECT_EQ(p.parameterValues[2], 25);
    EXPECT_EQ(p.parameterValues[3], 7);
    // Spacing 4: bars in columns 54, 58, 62 and 66; 7 of 100 on 10 rows is 0.
    setRow(c.page, 21, 51, 69, horizontal);
    setColumn(c.page, 50, 11, 20, vertical);
    for (int line : {16, 11, 19, 21}) set(c.page, line, 50, tick);
    setColumn(c.page, 54, 16, 20, block);
    setColumn(c.page, 58, 11, 20, block);
    setColumn(c.page, 62, 19, 20, block);
    expectPage(c.s, c.page);
}

TEST(Chart, AllNegativeValuesDrawTheAxesWithEveryTickOnTheCornerAndTheEditorGoesOn) {
    ChartSession c;
    c.s.at(21, 9);
    // 40000 and -1e9 are out of the parameter range and refused; -5 and -32768 are kept.
    c.s.press("C-F9 Enter Enter \"30\" \"10\" \"2\" Enter \"-5\" Enter \"40000\" Enter \"-1e9\" Enter \"-32768\" Enter");
    EXPECT_EQ(c.s.screen().beeps(), 3u);  // "Enter the Values " and the two values out of range
    EXPECT_EQ(c.chart().parameterValues[0], -5);
    EXPECT_EQ(c.chart().parameterValues[1], -32768);
    setRow(c.page, 21, 10, 39, horizontal);
    setColumn(c.page, 10, 11, 20, vertical);
    set(c.page, 21, 10, tick);
    expectPage(c.s, c.page);
    expectBackOnThePage(c.s, 21, 9);
    // The cursor is back at row 21, column 9, so Z lands there, on the same page.
    c.s.press("\"Z\"");  // still editing the same page
    set(c.page, 21, 9, 'Z');
    expectPage(c.s, c.page);
}

TEST(Chart, ASixPositionValueStartsOneColumnLeftClearOfItsNumber) {
    Session s;
    s.enter();
    s.at(21, 9);
    s.press("C-F9 Enter Enter Enter Enter \"3\" Enter \"-32768\" Enter \"-10000\" Enter");
    // Nine-position pictures start in column 14, one before the usual 15, so they still end in
    // column 22.
    EXPECT_EQ(s.row(11, 10, 22), " 1  -32768.00");
    EXPECT_EQ(s.row(11, 50, 62), " 2  -10000.00");
}

TEST(Chart, AChartDrawnAtTheFootOfThePageStaysInLines65To88) {
    ChartSession c;
    c.s.press("C-a");
    ASSERT_EQ(c.s.ed.state.topLine, 65);
    c.s.at(24, 1);  // defaults: column 2, line 23; the largest lengths 76 and 23
    // Spacing 37 puts the bars at 2 + 37 and 2 + 74; 1 of 2 on 23 rows is 11.5, giving 11.
    c.s.press("C-F9 Enter Enter Enter Enter \"2\" Enter \"1\" Enter \"2\" Enter");
    // Spacing 37: bars in columns 39 (height 11) and 76 (height 23).
    setRow(c.page, 88, 2, 77, horizontal);
    setColumn(c.page, 2, 65, 87, vertical);
    set(c.page, 88, 2, corner);
    set(c.page, 77, 2, tick);
    setColumn(c.page, 39, 77, 87, block);
    set(c.page, 65, 2, tick);
    setColumn(c.page, 76, 65, 87, block);
    expectPage(c.s, c.page);
    expectBackOnThePage(c.s, 24, 1);
}

TEST(ChartV, BeforeAnyChartOnlyBeeps) {
    Session s;
    s.enter();
    fillDistinct(s);
    // markView lets expectView below show the view was not rebuilt by the refused C-F8.
    markView(s);
    s.at(5, 7);
    s.press("C-F8 Down");
    EXPECT_EQ(s.screen().beeps(), 1u);
    expectView(s);
    // Down moved the cursor from row 5 to 6, so C-F8 did not hold on to the key that followed it.
    EXPECT_EQ(s.screen().cursorRow(), 6);  // the next key is the editor's again
    EXPECT_EQ(s.screen().cursorColumn(), 7);
}

TEST(ChartV, ShowsTheParametersOfTheLastChartUntilAKey) {
    ChartSession c;
    c.s.at(21, 9);
    c.s.press(workedExample);
    c.s.at(4, 7);
    c.s.press("C-F8");  // the keys run out while the view waits
    ScreenBuffer& screen = c.s.screen();
    EXPECT_EQ(screen.cell(1, 35), (Cell{'B', 15, 1}));
    EXPECT_EQ(c.s.row(3), "    Origin        COL   10             LINE 20" + std::string(34, ' '));
    EXPECT_EQ(c.s.row(5), "    Length      X Axis  30           Y Axis 10" + std::string(34, ' '));
    EXPECT_EQ(trimmed(c.s.row(7)), "    Number of Parameters    3");
    EXPECT_EQ(screen.cell(7, 29), (Cell{'3', 7, 0}));
    EXPECT_EQ(trimmed(c.s.row(9)), "");
    EXPECT_EQ(trimmed(c.s.row(11)), "          1      50.00                            2     100.00");
    EXPECT_EQ(trimmed(c.s.row(12)), "          3      25.00");
    EXPECT_EQ(trimmed(c.s.row(13)), "");
    // Unlike the form, the view shows the value numbers in 7 on 0 and every value with its two
    // decimals, third one included, and has no "Enter the Values" line.
    EXPECT_EQ(screen.cell(11, 11), (Cell{'1', 7, 0}));  // numbers in 7 on 0, unlike the form
    EXPECT_EQ(screen.cell(12, 22), (Cell{'0', 7, 0}));
    // The prompt fills row 25 in 15 on 0, while the current colours are back to 7 on 0 as the view
    // waits.
    EXPECT_EQ(c.s.row(25), "Hit any Key to continue edit ... " + std::string(47, ' '));
    EXPECT_EQ(screen.cell(25, 1), (Cell{'H', 15, 0}));
    EXPECT_EQ(screen.foreground(), 7);
    EXPECT_EQ(screen.background(), 0);
    EXPECT_EQ(c.s.screen().beeps(), 1u);
}

TEST(ChartV, AnyKeyReturnsToThePageAsItWas) {
    ChartSession c;
    c.s.at(21, 9);
    c.s.press(workedExample);
    drawWorkedExample(c.page, 1);
    c.s.at(4, 7);
    // The view takes the Down, so q is typed at row 4, column 7 and the cursor moves to column 8.
    c.s.press("C-F8 Down \"q\"");  // Down only ends the view; q is typed at row 4
    set(c.page, 4, 7, 'q');
    expectPage(c.s, c.page);
    expectBackOnThePage(c.s, 4, 8);
}

TEST(ChartParameters, LastTheWholeRunAcrossTheTitleScreenAndAStartOver) {
    Session s;
    s.runProgramWith("\"PIC\" Enter Enter Enter C-F9 Enter \"10\" \"05\" \"05\" \"2\" Enter \"1\" Enter \"2\" Enter End");
    // Setting failListing to 1 makes the next title screen's listing fail once and start over; the
    // check after the run shows that the failure was used up.
    s.files.failListing = 1;  // the next title screen fails to list and starts over
    s.runProgramWith("Enter \"PIC\" Enter Enter Enter C-F8");
    EXPECT_EQ(s.files.failListing, 0);
    EXPECT_EQ(s.row(3, 25, 26), " 2");
    EXPECT_EQ(s.row(3, 45, 46), "10");
    EXPECT_EQ(s.row(7, 28, 29), " 2");
    EXPECT_EQ(trimmed(s.row(11)), "          1       1.00                            2       2.00");
    // The parameters of the first run are still shown in the second, across the failed title
    // screen and the start over.
    EXPECT_EQ(s.row(25, 1, 11), "Hit any Key");
}

}  // namespace
