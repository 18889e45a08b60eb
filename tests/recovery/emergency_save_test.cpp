#include "recovery/emergency_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/editor.h"
#include "platform/disk_files.h"
#include "platform/scripted_console.h"
#include "support/recording_printer.h"

namespace {

namespace fs = std::filesystem;

class EmergencySave : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vellora-save-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    ScriptedConsole console_;
    DiskFiles files_;
    RecordingPrinter printer_;
    Editor editor_{console_, files_, printer_};
};

TEST_F(EmergencySave, WritesTheWholePageBesideTheOutputFile) {
    editor_.editing = true;
    editor_.state.outputFileName = (dir_ / "PIC.IMG").string();
    editor_.document.write(1, 1, "Hi\xc4");
    editor_.document.write(88, 79, "\xdb\xdb");

    const EmergencyCopy copy = saveEmergencyCopy(editor_, (dir_ / "home").string());
    EXPECT_EQ(copy.savedTo, (dir_ / "PIC.IMG.save").string());
    EXPECT_EQ(emergencyCopyReport(copy), "vellora: the open page was saved to " + (dir_ / "PIC.IMG.save").string());
    const std::string saved = read(dir_ / "PIC.IMG.save");
    ASSERT_EQ(saved.size(), 88u * 80u);
    EXPECT_EQ(saved.substr(0, 4), "Hi\xc4 ");
    EXPECT_EQ(saved.substr(88 * 80 - 2), "\xdb\xdb");
    EXPECT_FALSE(fs::exists(dir_ / "PIC.IMG"));
}

TEST_F(EmergencySave, KeepsNothingWhenThereIsNothingToKeep) {
    editor_.state.outputFileName = (dir_ / "PIC.IMG").string();
    EXPECT_FALSE(saveEmergencyCopy(editor_, dir_.string()).pageWasOpen);  // not editing: the title screen
    editor_.editing = true;
    editor_.state.outputFileName.clear();
    const EmergencyCopy copy = saveEmergencyCopy(editor_, dir_.string());
    EXPECT_FALSE(copy.pageWasOpen);
    EXPECT_EQ(emergencyCopyReport(copy), "");
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(EmergencySave, GoesToTheHomeDirectoryWhenItCannotGoBesideThePicture) {
    fs::create_directories(dir_ / "work" / "PIC.IMG.save");  // in the way: a directory of that name
    fs::create_directories(dir_ / "home");
    editor_.editing = true;
    editor_.state.outputFileName = (dir_ / "work" / "PIC.IMG").string();
    editor_.document.write(1, 1, "kept");

    const EmergencyCopy copy = saveEmergencyCopy(editor_, (dir_ / "home").string());
    EXPECT_EQ(copy.savedTo, (dir_ / "home" / "PIC.IMG.save").string());
    EXPECT_EQ(read(dir_ / "home" / "PIC.IMG.save").substr(0, 5), "kept ");
    EXPECT_NE(emergencyCopyReport(copy).find((dir_ / "home" / "PIC.IMG.save").string()), std::string::npos);
}

TEST_F(EmergencySave, SaysWhyWhenNoPlaceTakesTheCopy) {
    editor_.editing = true;
    editor_.state.outputFileName = (dir_ / "missing" / "PIC.IMG").string();
    const EmergencyCopy copy = saveEmergencyCopy(editor_, (dir_ / "no-home").string());
    EXPECT_TRUE(copy.pageWasOpen);
    EXPECT_EQ(copy.savedTo, "");
    const std::string report = emergencyCopyReport(copy);
    EXPECT_EQ(report.rfind("vellora: the open page could not be saved (", 0), 0u) << report;
    EXPECT_NE(report.find("missing/PIC.IMG.save: "), std::string::npos) << report;
    EXPECT_NE(report.find("no-home/PIC.IMG.save: "), std::string::npos) << report;
    EXPECT_NE(report.find("No such file or directory"), std::string::npos) << report;
}

}  // namespace
