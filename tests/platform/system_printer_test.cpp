/*
 * Tests SystemPrinter, which sends printouts to a destination string. The destination is either a
 * file or device that output is appended to, or, after a leading "|", a shell command that
 * receives the whole printout when the printer closes. A printout is open, then printerWrite calls
 * with an optional line end written as CR LF, then close. A failed close leaves the printer open
 * for another try, while abandon drops the printout. FailingClosePrinter overrides the
 * closeDestination hook to make closes fail.
 */
#include "platform/system_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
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
    // An absolute path inside this test's own directory.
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
    // A missing variable and an empty one both fall back to PRINTER.PRN.
    EXPECT_EQ(printerDestination(nullptr), "PRINTER.PRN");
    EXPECT_EQ(printerDestination(""), "PRINTER.PRN");
    EXPECT_EQ(printerDestination("/dev/usb/lp0"), "/dev/usb/lp0");
    EXPECT_EQ(printerDestination("|lp -o raw"), "|lp -o raw");
}

TEST_F(SystemPrinterTest, PrintoutsAreAppendedToAFileCreatedWhenMissing) {
    SystemPrinter printer(path("OUT.PRN"));
    printout(printer);
    printout(printer);
    // The second printout is appended directly after the first, with nothing in between.
    EXPECT_EQ(readFile(path("OUT.PRN")), "A\r\nBA\r\nB");
    EXPECT_FALSE(printer.isOpen());
}

TEST_F(SystemPrinterTest, AFullDeviceFailsTheWrite) {
    // /dev/full refuses every write for lack of space.
    SystemPrinter printer("/dev/full");
    printer.open();
    EXPECT_THROW(printer.printerWrite("A", true), ServiceFailure);
    // abandon drops the failed printout so that the printer ends up closed.
    printer.abandon();
    EXPECT_FALSE(printer.isOpen());
}

TEST_F(SystemPrinterTest, AMissingDeviceFailsTheOpenAndIsNotCreated) {
    SystemPrinter printer("/dev/vellora-no-such-printer");
    EXPECT_THROW(printer.open(), ServiceFailure);
    EXPECT_FALSE(printer.isOpen());
    // Opening must not create a device name that is not there.
    EXPECT_FALSE(fs::exists("/dev/vellora-no-such-printer"));
}

TEST_F(SystemPrinterTest, ACommandReceivesThePrintoutAtTheClose) {
    SystemPrinter printer("|cat > '" + path("got") + "'");
    printer.open();
    printer.printerWrite("A", true);
    // The command has not run yet; the printout is held until close.
    EXPECT_FALSE(fs::exists(path("got")));
    // The explicit length keeps the zero byte, and the bytes reach the command unchanged.
    printer.printerWrite(std::string("\x1b\0\xff", 3));
    printer.close();
    EXPECT_EQ(readFile(path("got")), std::string("A\r\n\x1b\0\xff", 6));
}

TEST_F(SystemPrinterTest, ACommandThatFailsFailsTheCloseAndCanRunAgain) {
    // The command fails the first time and takes the printout the second.
    const std::string mark = path("ran-once");
    // The first run finds no mark, creates it and exits 3. The second run finds the mark and
    // stores its input.
    SystemPrinter printer("|if [ -e '" + mark + "' ]; then cat > '" + path("got") + "'; else touch '" + mark +
                          "'; exit 3; fi");
    printer.open();
    printer.printerWrite("A", true);
    EXPECT_THROW(printer.close(), ServiceFailure);
    // Still open after the failure, so the next close runs the command again with the same
    // printout.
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
        // One MiB is more than a pipe holds, sent to a command that exits without reading. Only
        // the exit status decides whether close fails.
        printer.printerWrite(std::string(1 << 20, 'x'));
        if (fails)
            EXPECT_THROW(printer.close(), ServiceFailure) << command;
        else
            EXPECT_NO_THROW(printer.close()) << command;
        // abandon ensures that nothing is left open whichever way close went.
        printer.abandon();
    }
}

// A printer whose next `failures` closes of the destination fail as a disk
// can make them fail: the descriptor is released all the same.
class FailingClosePrinter : public SystemPrinter {
public:
    FailingClosePrinter(std::string destination, int failures)
        : SystemPrinter(std::move(destination)), failures_(failures) {}
    int closes = 0;

protected:
    int closeDestination(int fd) override {
        ++closes;
        // The real close runs first, so the descriptor is released even when a failure is
        // reported.
        const int result = SystemPrinter::closeDestination(fd);
        if (failures_ == 0) return result;
        --failures_;
        errno = EIO;
        return -1;
    }

private:
    int failures_;
};

TEST_F(SystemPrinterTest, AFailedCloseOfAFileStaysOpenAndIsTriedAgain) {
    FailingClosePrinter printer(path("OUT.PRN"), 1);
    printer.open();
    printer.printerWrite("A", true);
    EXPECT_THROW(printer.close(), ServiceFailure);
    EXPECT_TRUE(printer.isOpen());
    printer.close();
    // One failed close and one successful retry make two calls.
    EXPECT_EQ(printer.closes, 2);
    EXPECT_FALSE(printer.isOpen());
    EXPECT_EQ(readFile(path("OUT.PRN")), "A\r\n");
    // The next printout starts afresh.
    printout(printer);
    // After the retry, a new printout is appended as usual.
    EXPECT_EQ(readFile(path("OUT.PRN")), "A\r\nA\r\nB");
}

TEST_F(SystemPrinterTest, ARetriedCloseOfAFileRemovedMeanwhileFailsAndMakesNoEmptyFile) {
    FailingClosePrinter printer(path("OUT.PRN"), 1);
    printer.open();
    printer.printerWrite("A", true);
    EXPECT_THROW(printer.close(), ServiceFailure);
    fs::remove(path("OUT.PRN"));
    // The retry fails rather than creating the removed file again, so the printer stays open until
    // it is abandoned.
    EXPECT_THROW(printer.close(), ServiceFailure);
    EXPECT_TRUE(printer.isOpen());
    EXPECT_FALSE(fs::exists(path("OUT.PRN")));
    printer.abandon();
    EXPECT_FALSE(printer.isOpen());
}

TEST_F(SystemPrinterTest, ANamedPipeWithoutAReaderFailsTheOpenAtOnce) {
    // With no reader on the FIFO, open fails instead of waiting for one.
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    SystemPrinter printer(path("fifo"));
    EXPECT_THROW(printer.open(), ServiceFailure);
    EXPECT_FALSE(printer.isOpen());
}

TEST_F(SystemPrinterTest, ANamedPipeWhoseReaderLeftFailsTheWrite) {
    // Without SIGPIPE ending the program: the write fails and can be tried
    // again once a reader is back.
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    // O_NONBLOCK keeps this read-end open from waiting for a writer.
    const int reader = ::open(path("fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    SystemPrinter printer(path("fifo"));
    printer.open();
    ::close(reader);
    EXPECT_THROW(printer.printerWrite("A", true), ServiceFailure);
    const int again = ::open(path("fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(again, 0);
    printer.printerWrite("A", true);
    printer.close();
    char got[8] = {};
    // Three bytes arrive: the failed write left nothing, and only "A" with CR LF from the retry
    // reaches the reader.
    EXPECT_EQ(::read(again, got, sizeof got), 3);
    EXPECT_EQ(std::string(got), "A\r\n");
    ::close(again);
}

TEST_F(SystemPrinterTest, AnAbandonedCommandPrintoutIsNeverRun) {
    {
        SystemPrinter printer("|cat > '" + path("got") + "'");
        printer.open();
        printer.printerWrite("A");
        printer.abandon();
        // A close after abandon has nothing to deliver, so the command never runs.
        printer.close();
    }
    EXPECT_FALSE(fs::exists(path("got")));
}

}  // namespace
