#pragma once
#include <string>
#include <vector>

// Foreground and background colour numbers of a text.
struct TextColours {
    int foreground;
    int background;
};

// One text of a help screen: where it is written, its colours and the
// code-page-437 text itself.
struct PlacedText {
    // The column right after the text before it, on the same row.
    static constexpr int follows = 0;

    int row;
    int column;  // `follows`, or 1 to 80
    TextColours colours;
    std::string text;
};

// The texts of one screen, in the order they are written.
using HelpScreen = std::vector<PlacedText>;

// The help screens, built once.
const HelpScreen& mainHelpPage();
const HelpScreen& helpPage1();
const HelpScreen& helpPage2();
const HelpScreen& helpPage3();
// The two panels page 1 shows over its rows 17 to 23.
const HelpScreen& blockFeaturesPanel();
const HelpScreen& barChartFeaturesPanel();
