/*
 * Draws the shared screen of the bar chart form and chart view. showChartTitle clears the screen
 * and puts the title on row 1. The label lines are bright text at column 5 on rows 3, 5 and 7, and
 * the parameters sit in two columns per row from row 11. Each field, number and value writer sets
 * its own colour before printing, so they can be called in any order after the labels.
 */
#include "chart/chart_layout.h"
#include "chart/chart_parameters.h"

#include <cstdio>
#include <string>

#include "chart/chart_value.h"
#include "core/editor.h"
#include "core/view.h"

namespace {

// Leaves the colour bright; the field writers reset it to normal themselves.
void showLabel(Editor& ed, int row, const char* text) {
    ScreenBuffer& screen = ed.screen();
    screen.setColor(Colour::bright);
    screen.locate(row, 5);
    screen.printText(text);
}

// "%2d" right-aligns: 7 becomes " 7". A value of three or more digits prints wider, because
// snprintf pads but never cuts.
std::string twoColumns(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%2d", value);
    return text;
}

}  // namespace

// Parameter i goes on row 11 + (i-1)/2, odd ones at column 10 and even ones at column 50. For
// example, parameter 3 is at row 12, column 10, and parameter 20 is at row 20, column 50.
ScreenPlace parameterNumberPlace(int i) { return {11 + (i - 1) / 2, i % 2 == 1 ? 10 : 50}; }

// Each value sits five columns right of its number, on the same row.
ScreenPlace parameterValuePlace(int i) { return {11 + (i - 1) / 2, i % 2 == 1 ? 15 : 55}; }

void showChartTitle(Editor& ed) {
    ScreenBuffer& screen = ed.screen();
    screen.setColor(Colour::normal);
    screen.clearScreen();
    screen.setColor(Colour::heading);
    screen.locate(1, 35);
    screen.printText("Bar  Chart");
}

void showOriginLine(Editor& ed, const ChartParameters& parameters) {
    showLabel(ed, 3, "Origin        COL                  LINE");
    showField(ed, originColumnField, parameters.originColumn);
    showField(ed, originLineField, parameters.originLine);
}

void showLengthLine(Editor& ed, const ChartParameters& parameters) {
    showLabel(ed, 5, "Length      X Axis               Y Axis");
    showField(ed, xLengthField, parameters.xLength);
    showField(ed, yLengthField, parameters.yLength);
}

void showCountLabel(Editor& ed) { showLabel(ed, 7, "Number of Parameters   "); }

void showField(Editor& ed, ScreenPlace place, int value) {
    ScreenBuffer& screen = ed.screen();
    screen.setColor(Colour::normal);
    screen.locate(place.row, place.column);
    screen.printText(twoColumns(value));
}

void showParameterNumber(Editor& ed, int i, int foreground) {
    ScreenBuffer& screen = ed.screen();
    const ScreenPlace place = parameterNumberPlace(i);
    screen.setColor(foreground, 0);
    screen.locate(place.row, place.column);
    screen.printText(twoColumns(i));
    screen.setColor(Colour::normal);
}

void showParameterValue(Editor& ed, int i, int value) {
    ScreenBuffer& screen = ed.screen();
    const ScreenPlace place = parameterValuePlace(i);
    const std::string picture = valuePicture(value);
    // "%5d.00" is 8 characters up to five digits. A value such as -12345 gives "-12345.00" (9
    // characters), so wider is 1 and the value starts one column left.
    const int wider = static_cast<int>(picture.size()) - 8;
    screen.setColor(Colour::normal);
    screen.locate(place.row, place.column - wider);
    screen.printText(picture);
}

void returnToPage(Editor& ed) {
    ed.screen().setColor(Colour::normal);
    dropCovers(ed);
}
