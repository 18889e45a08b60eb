#include "platform/system_printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/failure.h"
#include "support/read_file.h"
#include "support/scratch_directory.h"

namespace fs = std::filesystem;

namespace {

// Each test prints into a fresh current directory of its own.
class SystemPrinterTest : public testing::Test {
protected:
    static std::string path(const std::string& name) { return (fs::current_path() / name).string(); }

    // One printout of "A" and a line end, then "B".
    static void printout(Printer& printer) {
        printer.open();
        printer.printerWrite("A", true);
        printer.printerWrite("B");
        printer.close();
    }

    ScratchDirectory scratch_{"vellora-printer-"};
};

TEST_F(SystemPrinterTest, DestinationIsTheVariableOrPrinterPrn) {
    EXPECT_EQ(printerDestination(nullptr), "PRINTER.PRN");
    EXPECT_EQ(printerDestination(""), "PRINTER.PRN");
    EXPECT_EQ(printerDestination("/dev/usb/lp0"), "/dev/usb/lp0");
    EXPECT_EQ(printerDestination("|lp -o raw"), "|lp -o raw");
}

TEST_F(SystemPrinterTest, PrintoutsAreAppendedToAFileCreatedWhenMissing) {
    SystemPrinter printer(path("OUT.PRN"));
    printout(printer);
    printout(printer);
    EXPECT_EQ(readFile(path("OUT.PRN")), "A\r\nBA\r\nB");
    EXPECT_FALSE(printer.isOpen());
}

TEST_F(SystemPrinterTest, AFullDeviceFailsTheWrite) {
    SystemPrinter printer("/dev/full");
    printer.open();
    EXPECT_THROW(printer.printerWrite("A", true), ServiceFailure);
    printer.abandon();
    EXPECT_FALSE(printer.isOpen());
}

TEST_F(SystemPrinterTest, AMissingDeviceFailsTheOpenAndIsNotCreated) {
    SystemPrinter printer("/dev/vellora-no-such-printer");
    EXPECT_THROW(printer.open(), ServiceFailure);
    EXPECT_FALSE(printer.isOpen());
    EXPECT_FALSE(fs::exists("/dev/vellora-no-such-printer"));
}

TEST_F(SystemPrinterTest, ACommandReceivesThePrintoutAtTheClose) {
    SystemPrinter printer("|cat > '" + path("got") + "'");
    printer.open();
    printer.printerWrite("A", true);
    EXPECT_FALSE(fs::exists(path("got")));
    printer.printerWrite(std::string("\x1b\0\xff", 3));
    printer.close();
    EXPECT_EQ(readFile(path("got")), std::string("A\r\n\x1b\0\xff", 6));
}

TEST_F(SystemPrinterTest, ACommandThatFailsFailsTheCloseAndCanRunAgain) {
    // The command fails the first time and takes the printout the second.
    const std::string mark = path("ran-once");
    SystemPrinter printer("|if [ -e '" + mark + "' ]; then cat > '" + path("got") + "'; else touch '" + mark +
                          "'; exit 3; fi");
    printer.open();
    printer.printerWrite("A", true);
    EXPECT_THROW(printer.close(), ServiceFailure);
    EXPECT_TRUE(printer.isOpen());
    printer.close();
    EXPECT_EQ(readFile(path("got")), "A\r\n");
    EXPECT_FALSE(printer.isOpen());
}

TEST_F(SystemPrinterTest, ACommandThatStopsReadingEndsOnItsExitStatus) {
    // More than a pipe holds, to a command that reads nothing: the program
    // must not die of the broken pipe.
    for (const auto& [command, fails] : {std::pair{"|exit 0", false}, std::pair{"|exit 1", true}}) {
        SystemPrinter printer(command);
        printer.open();
        printer.printerWrite(std::string(1 << 20, 'x'));
        if (fails)
            EXPECT_THROW(printer.close(), ServiceFailure) << command;
        else
            EXPECT_NO_THROW(printer.close()) << command;
        printer.abandon();
    }
}

TEST_F(SystemPrinterTest, AnAbandonedCommandPrintoutIsNeverRun) {
    {
        SystemPrinter printer("|cat > '" + path("got") + "'");
        printer.open();
        printer.printerWrite("A");
        printer.abandon();
        printer.close();
    }
    EXPECT_FALSE(fs::exists(path("got")));
}

}  // namespace
