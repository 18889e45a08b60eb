#include <string>

#include "chart/chart.h"
#include "chart/chart_layout.h"
#include "chart/chart_parameters.h"
#include "chart/chart_scaling.h"
#include "chart/chart_value.h"
#include "core/editor.h"
#include "core/line_reader.h"
#include "core/view.h"

namespace {

// Code-page-437 characters of the chart.
constexpr std::uint8_t horizontalLine = 196, verticalLine = 179, corner = 192, tick = 180, block = 219;

// Reads a two-digit field until `accepted` takes its value. Typed digits
// replace the value, Enter or 00 keeps it; a refusal beeps and leaves the
// typed digits on the screen until the next reading overwrites them.
template <class Accept>
void readField(Editor& ed, ScreenPlace place, std::int16_t& value, Accept accepted) {
    for (;;) {
        ed.screen().setColor(Colour::normal);
        ed.screen().locate(place.row, place.column);
        const int typed = digitsValue(readLine(ed, LineReading::digits(2)).text);
        if (typed != 0) value = static_cast<std::int16_t>(typed);
        if (accepted(value)) break;
        ed.screen().beep();
    }
    showField(ed, place, value);
}

// Reads the number of parameters; false when the user typed 0 to leave.
bool readCount(Editor& ed) {
    ChartParameters& p = ed.chart;
    showCountLabel(ed);
    for (;;) {
        ed.screen().setColor(Colour::normal);
        ed.screen().locate(countField.row, countField.column);
        const int count = digitsValue(readLine(ed, LineReading::digits(2)).text);
        if (count == 0) {
            ed.screen().beep();
            return false;
        }
        showField(ed, countField, count);
        if (count <= 20 && 2 * count <= p.xLength) {
            p.parameterCount = static_cast<std::int16_t>(count);
            return true;
        }
        ed.screen().beep();
    }
}

// Reads the value of parameter i until it is a whole number other than 0.
// An empty or zero entry keeps the stored value; one that does not fit a
// parameter is refused and stores nothing, so a typing slip costs no page.
void readValue(Editor& ed, int i) {
    std::int16_t& stored = ed.chart.parameterValues[static_cast<std::size_t>(i - 1)];
    const ScreenPlace place = parameterValuePlace(i);
    for (;;) {
        ed.screen().locate(place.row, place.column);
        const std::string text = readLine(ed, LineReading::line("")).text;
        ed.screen().locate(place.row, place.column);
        const double value = numericValue(text);
        bool fits = true;
        if (value != 0) {
            const std::optional<std::int16_t> whole = wholeValue(value);
            fits = whole.has_value();
            if (fits) stored = *whole;
        }
        if (fits && stored != 0) break;
        ed.screen().beep();
    }
    showParameterValue(ed, i, stored);
}

// The form from the origin to the values; false when it was left at the count.
bool fillChartForm(Editor& ed, int row, int column) {
    ChartParameters& p = ed.chart;
    ScreenBuffer& screen = ed.screen();
    showChartTitle(ed);
    p.originColumn = static_cast<std::int16_t>(column + 1);
    p.originLine = static_cast<std::int16_t>(row - 1);
    showOriginLine(ed, p);
    readField(ed, originColumnField, p.originColumn, [](int v) { return v <= 70; });
    readField(ed, originLineField, p.originLine, [](int v) { return v >= 5 && v <= 23; });
    p.xLength = static_cast<std::int16_t>(78 - p.originColumn);
    p.yLength = p.originLine;
    showLengthLine(ed, p);
    readField(ed, xLengthField, p.xLength, [&p](int v) { return v >= 5 && v <= 78 - p.originColumn; });
    readField(ed, yLengthField, p.yLength, [&p](int v) { return v >= 5 && v <= p.originLine; });
    if (!readCount(ed)) return false;

    screen.setColor(Colour::bright);
    screen.locate(9, 5);
    screen.printText("Enter the Values ");
    screen.beep();
    for (int i = 1; i <= p.parameterCount; ++i) showParameterNumber(ed, i, 15);
    for (int i = 1; i <= p.parameterCount; ++i) readValue(ed, i);
    return true;
}

// Writes the axes, the corner and then each bar's tick and blocks into the
// page lines on screen; nothing else on the page changes.
void drawChart(Editor& ed, const ChartScale& scale) {
    const ChartParameters& p = ed.chart;
    const auto put = [&ed](int row, int column, std::uint8_t code) {
        ed.document.set(ed.state.topLine + row - 1, column, code);
    };
    const int axisRow = p.originLine + 1;
    for (int c = p.originColumn; c < p.originColumn + p.xLength; ++c) put(axisRow, c, horizontalLine);
    for (int r = p.originLine - p.yLength + 1; r <= p.originLine; ++r) put(r, p.originColumn, verticalLine);
    put(axisRow, p.originColumn, corner);
    for (const Bar& bar : scale.bars) {
        // A bar of height 0 has its tick on the X axis row and no block.
        const int top = p.originLine - bar.height + 1;
        put(top, p.originColumn, tick);
        for (int r = top; r <= p.originLine; ++r) put(r, p.originColumn + bar.offset, block);
    }
}

}  // namespace

void chart(Editor& ed) {
    const int row = cursorRow(ed);
    const int column = ed.state.cursor.column;
    if (fillChartForm(ed, row, column)) drawChart(ed, scaleChart(ed.chart));
    returnToPage(ed);
}
