/*
 * Shows the chart's parameters over the page and waits for a key before going back to it. With no
 * parameters it only beeps. Otherwise it shows the title, origin, length and count lines, then
 * every parameter number, then every value.
 */
#include "chart/chart.h"
#include "chart/chart_layout.h"
#include "chart/chart_parameters.h"
#include "core/editor.h"
#include "core/line_reader.h"
#include "core/view.h"

void showChartParameters(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    const ChartParameters& p = ed.chart;
    if (p.parameterCount == 0) {
        screen.beep();
        return;
    }
    showChartTitle(ed);
    showOriginLine(ed, p);
    showLengthLine(ed, p);
    showCountLabel(ed);
    showField(ed, countField, p.parameterCount);
    for (int i = 1; i <= p.parameterCount; ++i) showParameterNumber(ed, i, 7);
    // Parameters are numbered from 1 on screen but stored from index 0, so parameter i is at i -
    // 1.
    for (int i = 1; i <= p.parameterCount; ++i) showParameterValue(ed, i, p.parameterValues[static_cast<std::size_t>(i - 1)]);
    readLine(ed, LineReading::key("Hit any Key to continue edit ... "));
    returnToPage(ed);
}
