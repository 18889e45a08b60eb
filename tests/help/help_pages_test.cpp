#include "help/help_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "cases/case_folder.h"
#include "core/view.h"
#include "support/key_names.h"
#include "support/session.h"
#include "support/view_check.h"

namespace {

// A session in the editor with "picture" on the first line of the page.
void enterWithPicture(Session& s) {
    s.put(1, 1, "picture");
    s.enter();
}

// What each page and panel shows, texts and colours, is in the case folders
// tests/cases/help-*.

// Where a run of keys after Ctrl-Home ends up: a page (its heading), page 1
// with a panel, or back in the editor.
std::string reached(Session& s) {
    if (s.row(1, 1, 7) == "picture") return "editor";
    std::string where = trimmed(s.row(1, 1, 12));
    if (where == "H E L P - 1") {
        if (s.row(17, 1, 14) == "Block Features") where += " block";
        if (s.row(17, 1, 18) == "Bar Chart Features") where += " chart";
    }
    return where;
}

TEST(HelpPages, KeysLeadFromPageToPage) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "H E L P"},
        {"Escape", "editor"},
        {R"("1")", "H E L P - 1"},
        {R"("x")", "H E L P - 1"},
        {"Down", "H E L P - 1"},  // a key without a character is any other key
        {"F5", "H E L P - 1"},
        {R"("2")", "H E L P - 2"},
        {R"("3")", "H E L P - 3"},
        {R"("x" Escape)", "editor"},
        {R"("x" "3")", "H E L P - 3"},
        {R"("x" "2")", "H E L P - 2"},
        {R"("x" "a")", "H E L P - 2"},
        {R"("x" Left)", "H E L P - 2"},
        {R"("x" "b")", "H E L P - 1 block"},
        {R"("x" "B")", "H E L P - 1 block"},
        {R"("x" "c")", "H E L P - 1 chart"},
        {R"("x" "C")", "H E L P - 1 chart"},
        {R"("x" "B" "C" "b")", "H E L P - 1 block"},
        {R"("x" "B" "C" "b" Escape)", "editor"},
        {R"("x" "b" "x")", "H E L P - 2"},
        {R"("x" "c" "3")", "H E L P - 3"},
        {R"("2" Escape)", "editor"},
        {R"("2" "x")", "H E L P - 3"},
        {R"("2" "2")", "H E L P - 3"},
        {R"("2" Up)", "H E L P - 3"},
        {R"("3" Escape)", "editor"},
        {R"("3" "x")", "editor"},
        {R"("3" F1)", "editor"},
        {R"("x" "x" "x" "x")", "editor"},
    };
    for (const auto& [keys, where] : cases) {
        Session s;
        enterWithPicture(s);
        s.press(std::string("C-Home ") + keys);
        EXPECT_EQ(reached(s), where) << "C-Home " << keys;
        // Every key went to help or, once it ended, to the editor: none left over.
        EXPECT_EQ(s.console.pending(), 0u) << "C-Home " << keys;
    }
}

TEST(HelpPages, LeavingRedrawsTheEditorWithEverythingAsItWas) {
    for (const char* keys : {"Escape", R"("x" "b" "c" "3" Escape)"}) {
        Session s;
        const Page page = fillDistinct(s);
        s.enter();
        showFrom(s.ed, 17);
        s.ed.state.graphicMode = true;
        s.ed.state.lastTyped = 'q';
        drawViewAndRuler(s.ed);
        s.at(5, 10);
        const EditorState before = s.ed.state;
        s.press(std::string("C-Home ") + keys);

        expectView(s);
        expectPage(s, page);
        EXPECT_EQ(s.screen().cursorRow(), 5) << keys;
        EXPECT_EQ(s.screen().cursorColumn(), 10) << keys;
        EXPECT_TRUE(s.screen().cursorVisible());
        EXPECT_EQ(trimmed(s.row(25, 1, 2)), "21") << "the status row shows the cursor's line";
        EXPECT_EQ(s.ed.state.topLine, before.topLine);
        EXPECT_EQ(s.ed.state.graphicMode, before.graphicMode);
        EXPECT_EQ(s.ed.state.lastTyped, before.lastTyped);
        EXPECT_EQ(s.ed.state.blockMode, before.blockMode);
        EXPECT_EQ(s.screen().foreground(), 7);
        EXPECT_EQ(s.screen().background(), 0);
    }
}

TEST(HelpPages, EndInTheNormalColours) {
    for (const char* keys : {"Escape", R"("x" Escape)", R"("2" Escape)", R"("3" "x")"}) {
        Session s;
        for (const KeyCode& key : parseKeys(keys)) s.console.push(key);
        s.screen().setColor(15, 1);
        showHelp(s.ed);
        EXPECT_EQ(s.screen().foreground(), 7) << keys;
        EXPECT_EQ(s.screen().background(), 0) << keys;
    }
}

TEST(HelpPages, CtrlHomeAtTheStartUpHintShowsHelpThenStartsTheEditor) {
    Session s;
    s.files.files["PIC.IMG"] = pictureBytes({{1, "picture"}});
    s.runProgramWith(R"("PIC" Enter Enter C-Home)");
    // The main page as Ctrl-Home in the editor shows it.
    const CaseFolder mainPage = loadCase("help-main-page");
    EXPECT_EQ(screenText(s.screen()), *mainPage.screen);
    EXPECT_EQ(coloursText(s.screen(), *mainPage.colours), *mainPage.colours);
    EXPECT_FALSE(s.ed.editing);

    Session t;
    t.files.files["PIC.IMG"] = pictureBytes({{1, "picture"}});
    t.runProgramWith(R"("PIC" Enter Enter C-Home "2" "x" "x" "q")");
    EXPECT_TRUE(t.ed.editing);
    // The key that left page 3 typed nothing; the next one is the editor's.
    EXPECT_EQ(t.line(1, 1, 7), "qicture");
    EXPECT_EQ(t.row(1, 1, 7), "qicture");
    EXPECT_EQ(t.screen().cell(1, 1), (Cell{'q', 7, 0}));
    EXPECT_EQ(t.screen().cursorRow(), 1);
    EXPECT_EQ(t.screen().cursorColumn(), 2);
}

}  // namespace
