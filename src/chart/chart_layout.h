#pragma once

struct Editor;
struct ChartParameters;

// The screen of the chart form and of the chart view, which share one
// layout: title, origin, lengths, count and two parameters a row.

// A screen place, row and column counting from 1.
struct ScreenPlace {
    int row;
    int column;
};

constexpr ScreenPlace originColumnField{3, 25};
constexpr ScreenPlace originLineField{3, 45};
constexpr ScreenPlace xLengthField{5, 25};
constexpr ScreenPlace yLengthField{5, 45};
constexpr ScreenPlace countField{7, 28};

// Where the number of parameter i (1 to 20) stands: odd ones on the left.
ScreenPlace parameterNumberPlace(int i);
// Where the value of parameter i is typed and shown.
ScreenPlace parameterValuePlace(int i);

// The screen cleared and "Bar  Chart" at its top.
void showChartTitle(Editor& ed);
// The label line of the origin with both origin fields.
void showOriginLine(Editor& ed, const ChartParameters& parameters);
// The label line of the lengths with both length fields.
void showLengthLine(Editor& ed, const ChartParameters& parameters);
// "Number of Parameters   ", without its field.
void showCountLabel(Editor& ed);
// A whole number right-aligned in the two columns at `place`, in 7 on 0.
void showField(Editor& ed, ScreenPlace place, int value);
// The number of parameter i in the given foreground on black.
void showParameterNumber(Editor& ed, int i, int foreground);
// A value at its place in the picture "#####.##", in 7 on 0. A value that
// needs a ninth column starts one column further left, clear of the number.
void showParameterValue(Editor& ed, int i, int value);
// Back to the page: normal colours, and the frame after the key draws the
// whole view from the page with the cursor where it was.
void returnToPage(Editor& ed);
