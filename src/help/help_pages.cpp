#include "help/help_pages.h"

#include <string_view>

#include "core/editor.h"
#include "core/line_reader.h"
#include "core/view.h"
#include "help/help_screens.h"
#include "platform/key_code.h"

namespace {

constexpr std::string_view morePrompt = "Press any Key to continue Help and ESC to return back to editing ...  ";
constexpr std::string_view lastPrompt = "Hit any key to continue editing .... ";

enum class HelpStep { mainPage, page1, page2, page3, end };

void writeTexts(ScreenBuffer& screen, const HelpScreen& texts) {
    for (const PlacedText& placed : texts) {
        // Column `follows` (0) keeps the cursor's column: the text goes on
        // from where the one before it ended.
        screen.locate(placed.row, placed.column);
        screen.setColor(placed.colours.foreground, placed.colours.background);
        screen.printText(placed.text);
    }
}

void showPage(ScreenBuffer& screen, const HelpScreen& page) {
    screen.setColor(7, 0);
    screen.clearScreen();
    writeTexts(screen, page);
}

// The prompt on row 25, then one key. A key without a character (an arrow,
// a function key) reads as character 0, which no page takes for its own.
char promptedKey(Editor& ed, std::string_view prompt) {
    return static_cast<char>(readLine(ed, LineReading::key(prompt)).endKey.character);
}

constexpr char esc = static_cast<char>(Code::Esc);

HelpStep mainPageStep(Editor& ed) {
    showPage(ed.screen(), mainHelpPage());
    switch (promptedKey(ed, morePrompt)) {
    case esc: return HelpStep::end;
    case '2': return HelpStep::page2;
    case '3': return HelpStep::page3;
    default: return HelpStep::page1;
    }
}

// Page 1 stays up while its panels are shown over its lower rows.
HelpStep page1Step(Editor& ed) {
    showPage(ed.screen(), helpPage1());
    for (;;) {
        switch (promptedKey(ed, morePrompt)) {
        case esc: return HelpStep::end;
        case '3': return HelpStep::page3;
        case 'b':
        case 'B': writeTexts(ed.screen(), blockFeaturesPanel()); break;
        case 'c':
        case 'C': writeTexts(ed.screen(), barChartFeaturesPanel()); break;
        default: return HelpStep::page2;
        }
    }
}

HelpStep page2Step(Editor& ed) {
    showPage(ed.screen(), helpPage2());
    return promptedKey(ed, morePrompt) == esc ? HelpStep::end : HelpStep::page3;
}

HelpStep page3Step(Editor& ed) {
    showPage(ed.screen(), helpPage3());
    promptedKey(ed, lastPrompt);
    return HelpStep::end;
}

}  // namespace

void showHelp(Editor& ed) {
    HelpStep step = HelpStep::mainPage;
    while (step != HelpStep::end) {
        switch (step) {
        case HelpStep::mainPage: step = mainPageStep(ed); break;
        case HelpStep::page1: step = page1Step(ed); break;
        case HelpStep::page2: step = page2Step(ed); break;
        case HelpStep::page3: step = page3Step(ed); break;
        case HelpStep::end: break;
        }
    }
    ed.screen().setColor(7, 0);
}

void helpKey(Editor& ed) {
    showHelp(ed);
    // The frame after the key draws the view anew around the cursor.
    dropCovers(ed);
}
