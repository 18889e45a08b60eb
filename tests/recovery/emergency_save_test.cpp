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

    EXPECT_TRUE(saveEmergencyCopy(editor_));
    const std::string saved = read(dir_ / "PIC.IMG.save");
    ASSERT_EQ(saved.size(), 88u * 80u);
    EXPECT_EQ(saved.substr(0, 4), "Hi\xc4 ");
    EXPECT_EQ(saved.substr(88 * 80 - 2), "\xdb\xdb");
    EXPECT_FALSE(fs::exists(dir_ / "PIC.IMG"));
}

TEST_F(EmergencySave, KeepsNothingWhenThereIsNothingToKeep) {
    editor_.state.outputFileName = (dir_ / "PIC.IMG").string();
    EXPECT_FALSE(saveEmergencyCopy(editor_));  // not editing: the title screen
    editor_.editing = true;
    editor_.state.outputFileName.clear();
    EXPECT_FALSE(saveEmergencyCopy(editor_));
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(EmergencySave, IgnoresAFailedWrite) {
    editor_.editing = true;
    editor_.state.outputFileName = (dir_ / "missing" / "PIC.IMG").string();
    EXPECT_FALSE(saveEmergencyCopy(editor_));
}

}  // namespace
