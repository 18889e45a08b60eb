#include "platform/system_printer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/failure.h"
#include "platform/shell_command.h"

namespace {

[[noreturn]] void fail(const std::string& what, int error) {
    throw ServiceFailure(FailureKind::other, what + ": " + std::strerror(error));
}

// Writes all of `bytes`; returns 0 or the errno of the failed write.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

// SIGPIPE ignored for as long as this lives: a command that stops reading
// makes the write fail instead of ending the program.
class PipeSignalIgnored {
public:
    PipeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &saved_);
    }
    ~PipeSignalIgnored() { sigaction(SIGPIPE, &saved_, nullptr); }
    PipeSignalIgnored(const PipeSignalIgnored&) = delete;
    PipeSignalIgnored& operator=(const PipeSignalIgnored&) = delete;

private:
    struct sigaction saved_ {};
};

}  // namespace

std::string printerDestination(const char* variable) {
    if (variable == nullptr || *variable == '\0') return defaultPrinterFile;
    return variable;
}

SystemPrinter::SystemPrinter(std::string destination) : destination_(std::move(destination)) {}

SystemPrinter::~SystemPrinter() { abandon(); }

void SystemPrinter::open() {
    if (open_) return;
    if (isCommand()) {
        collected_.clear();
        open_ = true;
        return;
    }
    // A device that is not there (a printer unplugged) is a failure, not a
    // new plain file under /dev.
    int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY;
    if (destination_.rfind("/dev/", 0) != 0) flags |= O_CREAT;
    const int fd = ::open(destination_.c_str(), flags, 0666);
    if (fd < 0) fail("open " + destination_, errno);
    fd_ = fd;
    open_ = true;
}

void SystemPrinter::printerWrite(std::string_view bytes, bool newline) {
    if (!open_) throw ServiceFailure(FailureKind::other, "no printout is open");
    if (isCommand()) {
        collected_ += bytes;
        if (newline) collected_ += printerLineEnd;
        return;
    }
    std::string out(bytes);
    if (newline) out += printerLineEnd;
    if (const int error = writeAll(fd_, out)) fail("write " + destination_, error);
}

void SystemPrinter::close() {
    if (!open_) return;
    if (isCommand()) {
        runCommand();
        collected_.clear();
        open_ = false;
        return;
    }
    const int fd = fd_;
    fd_ = -1;
    open_ = false;
    if (::close(fd) != 0) fail("close " + destination_, errno);
}

void SystemPrinter::abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    collected_.clear();
    open_ = false;
}

void SystemPrinter::runCommand() {
    const std::string command = destination_.substr(1);
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) fail("pipe", errno);
    pid_t child = 0;
    const int spawnError = spawnShellCommand(command, pipeFds[0], child);
    ::close(pipeFds[0]);
    if (spawnError != 0) {
        ::close(pipeFds[1]);
        fail("run " + command, spawnError);
    }
    int writeError = 0;
    {
        PipeSignalIgnored ignored;
        writeError = writeAll(pipeFds[1], collected_);
        ::close(pipeFds[1]);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) fail("wait for " + command, errno);
    }
    // A command that stopped reading early decided so itself; only its exit
    // status tells whether it took the printout.
    if (writeError != 0 && writeError != EPIPE) fail("write to " + command, writeError);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw ServiceFailure(FailureKind::other, "printer command failed: " + command);
}
