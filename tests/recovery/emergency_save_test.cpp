/*
 * Tests that an emergency save writes the editor's open page to a new file named after the output
 * file with ".save" added. When that name is taken by a file, a link or a directory, it adds ".1",
 * ".2" and so on, and it never replaces anything. The fixture gives a disk-backed editor a page
 * that differs from the loaded one, plus a "home" directory that takes the copy when the picture's
 * own directory cannot. Tests compare each copy with the whole page and check its mode bits, the
 * report text, the cases of no open or unchanged page, the lookup of existing copies, and the
 * crash path, where prepareCrashCopy runs first and crash_copy::keep writes later.
 */
#include "recovery/emergency_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/startup.h"
#include "core/editor.h"
#include "platform/crash_copy.h"
#include "platform/disk_files.h"
#include "platform/scripted_console.h"
#include "support/read_file.h"
#include "support/recording_printer.h"
#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// Uses lstat, so for a symlink this gives the link's own mode, not the target's. The mask 07777
// keeps the permission bits along with setuid, setgid and sticky. If lstat fails the expectation
// records it and the zeroed stat gives 0.
mode_t modeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// An editor with PIC.IMG open in a scratch directory, its page changed
// since it was loaded.
class EmergencySave : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory("home");
        editor_.editing = true;
        editor_.state.outputFileName = "PIC.IMG";
        editor_.document.write(1, 1, "Hi\xc4");
        editor_.document.write(88, 79, "\xdb\xdb");
    }
    // The home path is made absolute, so a copy that falls back there reports a full path (see the
    // test of an unwritable directory).
    EmergencyCopy save() { return saveEmergencyCopy(editor_, (fs::current_path() / "home").string()); }
    // 7040 bytes is the whole page, 88 lines of 80.
    std::string page() const { return std::string(reinterpret_cast<const char*>(editor_.document.bytes()), 7040); }

    ScratchDirectory scratch_{"vellora-emergency-"};
    ScriptedConsole console_;
    DiskFiles files_;
    RecordingPrinter printer_;
    // Declared after the three services it holds references to, so they are built before it and
    // destroyed after it. scratch_ comes first, so it outlives everything else.
    Editor editor_{console_, files_, printer_};
};

// The picture is 0600 while umask 022 would give a new file 0644. The copy's 0600 therefore
// follows the picture's mode, and the picture itself keeps "old".
TEST_F(EmergencySave, WritesTheWholePageBesideTheOutputFileAsPrivateAsThePicture) {
    std::ofstream("PIC.IMG") << "old";
    ASSERT_EQ(chmod("PIC.IMG", 0600), 0);
    const mode_t mask = umask(022);
    const EmergencyCopy copy = save();
    umask(mask);
    EXPECT_EQ(copy.savedTo, "PIC.IMG.save");
    EXPECT_EQ(emergencyCopyReport(copy), "vellora: the open page was saved to " + (fs::current_path() / "PIC.IMG.save").string());
    EXPECT_EQ(readFile("PIC.IMG.save"), page());
    EXPECT_EQ(readFile("PIC.IMG.save").substr(0, 4), "Hi\xc4 ");
    EXPECT_EQ(modeOf("PIC.IMG.save"), 0600u);
    EXPECT_EQ(readFile("PIC.IMG"), "old");
}

// With no PIC.IMG present, the copy gets what a new file gets under umask 027: 0666 & ~027 = 0640.
TEST_F(EmergencySave, APictureNeverSavedGivesItsCopyTheModeASaveWould) {
    const mode_t mask = umask(027);
    save();
    umask(mask);
    EXPECT_EQ(modeOf("PIC.IMG.save"), 0640u);
}

// What is in the way of the first name, and where the copy then goes.
struct InTheWay {
    const char* name;
    std::function<void()> plant;
    const char* expected;
};

class CopyNames : public EmergencySave, public ::testing::WithParamInterface<InTheWay> {};

// Reading "victim" afterwards shows that a planted link was not followed into a write.
TEST_P(CopyNames, NeverReplaceAnythingAndTakeTheFirstFreeName) {
    std::ofstream("victim") << "the victim's file";
    GetParam().plant();
    const EmergencyCopy copy = save();
    EXPECT_EQ(copy.savedTo, GetParam().expected);
    EXPECT_EQ(readFile(GetParam().expected), page());
    EXPECT_EQ(readFile("victim"), "the victim's file");
}

// A dangling link and a directory still occupy the first name, so each moves the copy to ".1",
// just as a plain file does.
INSTANTIATE_TEST_SUITE_P(
    InTheWay, CopyNames,
    ::testing::Values(
        InTheWay{"EarlierCopy", [] { std::ofstream("PIC.IMG.save") << "earlier work"; }, "PIC.IMG.save.1"},
        InTheWay{"TwoEarlierCopies",
                 [] {
                     std::ofstream("PIC.IMG.save") << "earlier work";
                     std::ofstream("PIC.IMG.save.1") << "more work";
                 },
                 "PIC.IMG.save.2"},
        InTheWay{"PlantedLink", [] { fs::create_symlink("victim", "PIC.IMG.save"); }, "PIC.IMG.save.1"},
        InTheWay{"DanglingLink", [] { fs::create_symlink("nowhere", "PIC.IMG.save"); }, "PIC.IMG.save.1"},
        InTheWay{"Directory", [] { fs::create_directory("PIC.IMG.save"); }, "PIC.IMG.save.1"}),
    [](const auto& info) { return info.param.name; });

// The second save skips ".save" and the ".1" that the first save made, so every copy keeps its own
// contents.
TEST_F(EmergencySave, EarlierCopiesStayAsTheyWere) {
    std::ofstream("PIC.IMG.save") << "earlier work";
    save();
    save();
    EXPECT_EQ(readFile("PIC.IMG.save"), "earlier work");
    EXPECT_EQ(readFile("PIC.IMG.save.1"), page());
    EXPECT_EQ(readFile("PIC.IMG.save.2"), page());
}

// With savedPage equal to the document nothing is written, savedTo stays empty, and the report
// says why.
TEST_F(EmergencySave, AnUnchangedPageMakesNoCopy) {
    std::ofstream("PIC.IMG.save") << "earlier work";
    editor_.state.savedPage = editor_.document;
    const EmergencyCopy copy = save();
    EXPECT_TRUE(copy.pageUnchanged);
    EXPECT_EQ(copy.savedTo, "");
    EXPECT_EQ(emergencyCopyReport(copy), "vellora: the open page had no unsaved changes; no copy was made");
    EXPECT_FALSE(fs::exists("PIC.IMG.save.1"));
}

// Either the title screen (editing false) or an empty output name counts as no open page. The
// report is empty and the directory still holds only "home".
TEST_F(EmergencySave, KeepsNothingWhenNoPageIsOpen) {
    editor_.editing = false;  // the title screen
    EXPECT_FALSE(save().pageWasOpen);
    editor_.editing = true;
    editor_.state.outputFileName.clear();
    const EmergencyCopy copy = save();
    EXPECT_FALSE(copy.pageWasOpen);
    EXPECT_EQ(emergencyCopyReport(copy), "");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);  // only home/
}

// Mode 0500 forbids writes for an ordinary user. access() reveals whether the process writes
// anyway, and then a path under a missing directory forces the fallback instead.
TEST_F(EmergencySave, GoesToTheHomeDirectoryWhenItCannotGoBesideThePicture) {
    fs::create_directory("work");
    editor_.state.outputFileName = "work/PIC.IMG";
    ASSERT_EQ(chmod("work", 0500), 0);
    if (access("work", W_OK) == 0) {
        // Root writes anywhere: a missing directory stands in for a read-only one.
        editor_.state.outputFileName = "missing/PIC.IMG";
    }
    const EmergencyCopy copy = save();
    // The mode is restored before the expectations, so a failed one cannot leave an unwritable
    // directory behind.
    chmod("work", 0700);
    EXPECT_EQ(copy.savedTo, (fs::current_path() / "home" / "PIC.IMG.save").string());
    EXPECT_EQ(readFile("home/PIC.IMG.save"), page());
    // reasons stays empty when the home directory took the copy, so the failure beside the picture
    // is not reported.
    EXPECT_EQ(copy.reasons, "");
}

// Both places fail here. The report lists each path with its system error text, the place beside
// the picture first, joined by "; ".
TEST_F(EmergencySave, SaysWhyWhenNoPlaceTakesTheCopy) {
    editor_.state.outputFileName = "missing/PIC.IMG";
    const EmergencyCopy copy = saveEmergencyCopy(editor_, "no-home");
    EXPECT_EQ(copy.savedTo, "");
    EXPECT_EQ(emergencyCopyReport(copy),
              "vellora: the open page could not be saved (missing/PIC.IMG.save: No such file or directory; "
              "no-home/PIC.IMG.save: No such file or directory)");
}

// Only regular files named ".save" or ".save.N" count. A copy in the home directory is shown with
// "~/". Any copy beside the picture wins, and ".2" beats ".12", so numbers are tried in increasing
// order. Gaps are passed over, as ".3" is found with no ".save", ".1" or ".2" there.
TEST_F(EmergencySave, TheCopyOfAPictureIsFoundBesideItOrInTheHomeDirectory) {
    const std::string home = (fs::current_path() / "home").string();
    EXPECT_EQ(existingEmergencyCopy(editor_, home), "");
    fs::create_directory("PIC.IMG.save");  // not a copy
    std::ofstream("PIC.IMG.saved") << "";  // nor this
    EXPECT_EQ(existingEmergencyCopy(editor_, home), "");
    std::ofstream("home/PIC.IMG.save.3") << "";
    EXPECT_EQ(existingEmergencyCopy(editor_, home), "~/PIC.IMG.save.3");
    std::ofstream("PIC.IMG.save.12") << "";
    std::ofstream("PIC.IMG.save.2") << "";
    EXPECT_EQ(existingEmergencyCopy(editor_, home), "PIC.IMG.save.2");
}

// The copy a crash makes: prepared when editing begins, written by the
// handler's calls alone.
TEST_F(EmergencySave, ACrashKeepsTheChangedPageOnlyWhileEditing) {
    std::ofstream("PIC.IMG.save") << "earlier work";
    std::ofstream("PIC.IMG") << "";
    ASSERT_EQ(chmod("PIC.IMG", 0640), 0);
    // Set up once, before the state changes below. Each later keep() still looks at editing and
    // savedPage as they are at that moment.
    prepareCrashCopy(editor_, (fs::current_path() / "home").string());

    editor_.editing = false;
    crash_copy::keep();
    EXPECT_FALSE(fs::exists("PIC.IMG.save.1"));
    editor_.editing = true;
    editor_.state.savedPage = editor_.document;
    crash_copy::keep();
    EXPECT_FALSE(fs::exists("PIC.IMG.save.1"));

    editor_.document.write(2, 1, "typed after the save");
    // The page now differs from savedPage. ".save" is taken, so the copy goes to ".1" with
    // PIC.IMG's mode 0640.
    crash_copy::keep();
    crash_copy::disarm();
    EXPECT_EQ(readFile("PIC.IMG.save.1"), page());
    EXPECT_EQ(modeOf("PIC.IMG.save.1"), 0640u);
    EXPECT_EQ(readFile("PIC.IMG.save"), "earlier work");
}

}  // namespace

namespace {

// Typing "PIC" and two Enters loads PIC.IMG through the real startup path. When the queued keys
// run out the console throws KeyboardClosed, which ends runProgram here.
TEST_F(EmergencySave, OpeningAPictureWithACopyNamesItOnceBelowTheNames) {
    std::ofstream("PIC.IMG.save.1") << "earlier work";
    editor_.editing = false;
    for (const KeyCode key : {KeyCode::typed('P'), KeyCode::typed('I'), KeyCode::typed('C'), KeyCode::typed(Code::Enter),
                              KeyCode::typed(Code::Enter)})
        console_.push(key);
    try {
        runProgram(editor_);
    } catch (const KeyboardClosed&) {
    }
    EXPECT_EQ(editor_.screen().text(23, 1, 56), "An emergency copy of this picture exists: PIC.IMG.save.1");
    EXPECT_EQ(editor_.screen().text(25, 1, 10), "Press CTRL");
}

}  // namespace
