// Two editors with one picture open: the second save notices the first.
#include <gtest/gtest.h>

#include <string>

#include "app/editor_loop.h"
#include "app/startup.h"
#include "core/editor.h"
#include "platform/disk_files.h"
#include "platform/scripted_console.h"
#include "support/key_names.h"
#include "support/memory_files.h"
#include "support/read_file.h"
#include "support/recording_printer.h"
#include "support/scratch_directory.h"

namespace {

// One editor on the disk of the scratch directory.
struct DiskEditor {
    ScriptedConsole console;
    DiskFiles files;
    RecordingPrinter printer;
    Editor ed{console, files, printer};

    // From launch: the keys until they run out, the editor left as they leave it.
    void launch(std::string_view keys) {
        for (const KeyCode& key : parseKeys(keys)) console.push(key);
        try {
            runProgram(ed);
        } catch (const KeyboardClosed&) {
        }
    }
    // More keys in the editor.
    void press(std::string_view keys) {
        for (const KeyCode& key : parseKeys(keys)) console.push(key);
        try {
            keyLoop(ed);
        } catch (const KeyboardClosed&) {
        }
    }
};

struct Answer {
    const char* name;
    const char* saveKey;
    const char* answer;
    bool overwrites;
};

class SecondSave : public ::testing::TestWithParam<Answer> {
protected:
    ScratchDirectory scratch_{"vellora-two-"};
};

TEST_P(SecondSave, AsksBeforeReplacingTheOtherEditorsSave) {
    DiskEditor a;
    DiskEditor b;
    a.launch("\"PIC\" Enter Enter Enter \"from a\"");
    b.launch("\"PIC\" Enter Enter Enter \"from b\" C-End");
    ASSERT_EQ(readFile("PIC.IMG").substr(0, 6), "from b");

    a.press(GetParam().saveKey);  // the keys run out while the question waits
    EXPECT_EQ(a.ed.screen().text(25, 1, 62), "Picture changed on disk since it was loaded. Overwrite (Y/N)? ");
    EXPECT_EQ(readFile("PIC.IMG").substr(0, 6), "from b");
    a.press(std::string(GetParam().saveKey) + " " + GetParam().answer);
    EXPECT_EQ(readFile("PIC.IMG").substr(0, 6), GetParam().overwrites ? "from a" : "from b");
    EXPECT_EQ(a.ed.document.text(1, 1, 6), "from a");
    if (GetParam().overwrites) return;
    // Answered no, the editor goes on with its page, and asks again at the next save.
    EXPECT_TRUE(a.ed.editing);
    EXPECT_EQ(a.ed.screen().text(25, 11, 20), "....^....2");
    a.press("C-End \"y\" Enter");
    EXPECT_EQ(readFile("PIC.IMG").substr(0, 6), "from a");
}

INSTANTIATE_TEST_SUITE_P(Answers, SecondSave,
                         ::testing::Values(Answer{"CtrlEndYes", "C-End", "\"Y\" Enter", true},
                                           Answer{"EndYes", "End", "\"y\" Enter", true},
                                           Answer{"CtrlEndNo", "C-End", "\"n\" Enter", false},
                                           Answer{"EndEnterAlone", "End", "Enter", false},
                                           Answer{"EndYesWord", "End", "\"yes\" Enter", false}),
                         [](const auto& info) { return info.param.name; });

TEST(OwnSaves, AskNothingAndAPictureMadeMeanwhileIsAskedAbout) {
    MemoryFiles files;
    ScriptedConsole console;
    RecordingPrinter printer;
    Editor ed{console, files, printer};
    ed.state.outputFileName = "PIC.IMG";
    ed.state.outputStamp = files.stampOf("PIC.IMG");  // not there when opened
    enterEditor(ed);
    for (const KeyCode& key : parseKeys("\"one\" C-End \"two\" C-End")) console.push(key);
    try {
        keyLoop(ed);
    } catch (const KeyboardClosed&) {
    }
    EXPECT_EQ(files.commits, 2);
    EXPECT_EQ(files.files["PIC.IMG"].substr(0, 6), "onetwo");

    files.files["PIC.IMG"] = "another program's";
    for (const KeyCode& key : parseKeys("End Enter")) console.push(key);
    try {
        keyLoop(ed);
    } catch (const KeyboardClosed&) {
    }
    EXPECT_EQ(files.files["PIC.IMG"], "another program's");
    EXPECT_TRUE(ed.editing);
}

}  // namespace
