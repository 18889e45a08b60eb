#include "platform/system_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include "platform/failure.h"
#include "platform/shell_command.h"
#include "platform/write_all.h"

namespace {

// How long a command given up has to end after SIGTERM before it is killed.
constexpr int commandGraceMilliseconds = 500;

[[noreturn]] void fail(const std::string& what, int error) {
    throw ServiceFailure(FailureKind::other, what + ": " + std::strerror(error));
}

bool isRegularFile(int fd) {
    struct stat st {};
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

void closeIfOpen(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

std::string printerDestination(const char* variable) {
    if (variable == nullptr || *variable == '\0') return defaultPrinterFile;
    return variable;
}

SystemPrinter::SystemPrinter(std::string destination) : destination_(std::move(destination)) {}

SystemPrinter::~SystemPrinter() { abandon(); }

int SystemPrinter::closeDestination(int fd) { return ::close(fd); }

// Opens the file, pipe or device without waiting for it: a named pipe with
// no reader fails at once (ENXIO) instead of blocking until one comes, and
// a device that is offline is waited for at the writes. A device that is not
// there (a printer unplugged) is a failure, not a new plain file under /dev.
int SystemPrinter::openDestination(bool create) {
    int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (create && destination_.rfind("/dev/", 0) != 0) flags |= O_CREAT;
    const int fd = ::open(destination_.c_str(), flags, 0666);
    if (fd < 0) fail("open " + destination_, errno);
    return fd;
}

void SystemPrinter::open() {
    if (open_) return;
    if (isCommand()) {
        collected_.clear();
        open_ = true;
        return;
    }
    fd_ = openDestination(true);
    open_ = true;
}

void SystemPrinter::waitFor(int fd, short events) {
    if (destinationWait()) {
        destinationWait()(fd, events);
        return;
    }
    pollfd ready{fd, events, 0};
    while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
    }
}

// Writes all of `bytes`, waiting whenever the destination takes nothing.
void SystemPrinter::send(int fd, std::string_view bytes, const std::string& what) {
    PipeSignalIgnored ignored;
    for (;;) {
        const int error = writeAll(fd, bytes);
        if (error == 0) return;
        if (error != EAGAIN) fail(what, error);
        waitFor(fd, POLLOUT);
    }
}

void SystemPrinter::printerWrite(std::string_view bytes, bool newline) {
    if (!open_) throw ServiceFailure(FailureKind::other, "no printout is open");
    if (isCommand()) {
        collected_ += bytes;
        if (newline) collected_ += printerLineEnd;
        return;
    }
    if (fd_ < 0) throw ServiceFailure(FailureKind::other, "the printout to " + destination_ + " was not closed");
    std::string out(bytes);
    if (newline) out += printerLineEnd;
    send(fd_, out, "write " + destination_);
}

void SystemPrinter::close() {
    if (!open_) return;
    if (isCommand()) {
        runCommand();
        collected_.clear();
        open_ = false;
        return;
    }
    // The descriptor is gone after a failed close (Linux releases it whatever
    // close says): trying again opens the destination again, without making
    // it anew, to make sure of what was written.
    if (fd_ < 0) fd_ = openDestination(false);
    // A file is synced, so that a full disk shows here and not after the
    // printout was called done.
    if (isRegularFile(fd_) && ::fsync(fd_) != 0) fail("sync " + destination_, errno);
    const int fd = std::exchange(fd_, -1);
    if (closeDestination(fd) != 0) fail("close " + destination_, errno);
    open_ = false;
}

void SystemPrinter::abandon() {
    endCommand();
    closeIfOpen(fd_);
    collected_.clear();
    open_ = false;
}

void SystemPrinter::runCommand() {
    const std::string command = destination_.substr(1);
    startCommand(command);
    int writeError = 0;
    {
        PipeSignalIgnored ignored;
        std::string_view rest = collected_;
        while ((writeError = writeAll(toChild_, rest)) == EAGAIN) waitFor(toChild_, POLLOUT);
    }
    closeIfOpen(toChild_);
    if (writeError != 0 && writeError != EPIPE) {
        endCommand();
        fail("write to " + command, writeError);
    }
    // A command that stopped reading early decided so itself; only its exit
    // status tells whether it took the printout.
    const int status = awaitCommand(command);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw ServiceFailure(FailureKind::other, "printer command failed: " + command);
}

// Runs the command with a pipe, fed without blocking, as its standard input.
void SystemPrinter::startCommand(const std::string& command) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) fail("pipe", errno);
    pid_t child = 0;
    const int spawnError = spawnShellCommand(command, pipeFds[0], child);
    ::close(pipeFds[0]);
    if (spawnError != 0) {
        ::close(pipeFds[1]);
        fail("run " + command, spawnError);
    }
    child_ = child;
    toChild_ = pipeFds[1];
    ::fcntl(toChild_, F_SETFL, O_NONBLOCK);
    // Where the system has no pidfd (before Linux 5.3) the end of the
    // command is waited for in waitpid, as before.
    // (Called through syscall: Debian 12's <sys/pidfd.h> declares pidfd_open
    // without C linkage. A pidfd is always close-on-exec.)
    childEnd_ = static_cast<int>(::syscall(SYS_pidfd_open, child_, 0));
}

// Waits until the command has ended and returns its wait status.
int SystemPrinter::awaitCommand(const std::string& command) {
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(child_, &status, childEnd_ >= 0 ? WNOHANG : 0);
        if (done == child_) break;
        if (done < 0 && errno != EINTR) {
            const int error = errno;
            forgetCommand();
            fail("wait for " + command, error);
        }
        if (done == 0) waitFor(childEnd_, POLLIN);
    }
    forgetCommand();
    return status;
}

// Ends a command still running: SIGTERM to its process group, then it is
// reaped; one that has not ended within the grace time is killed.
void SystemPrinter::endCommand() {
    closeIfOpen(toChild_);
    if (child_ < 0) return;
    ::kill(-child_, SIGTERM);
    int status = 0;
    bool reaped = ::waitpid(child_, &status, WNOHANG) == child_;
    if (!reaped && childEnd_ >= 0) {
        pollfd end{childEnd_, POLLIN, 0};
        ::poll(&end, 1, commandGraceMilliseconds);
        reaped = ::waitpid(child_, &status, WNOHANG) == child_;
    }
    if (!reaped) {
        ::kill(-child_, SIGKILL);
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    forgetCommand();
}

void SystemPrinter::forgetCommand() {
    child_ = -1;
    closeIfOpen(childEnd_);
}
