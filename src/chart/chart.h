#pragma once

struct Editor;

// CHART (Ctrl-F9): the chart form, then the bar chart drawn into the page.
void chart(Editor& ed);
// CHART V (Ctrl-F8): the parameters of the last chart.
void showChartParameters(Editor& ed);
