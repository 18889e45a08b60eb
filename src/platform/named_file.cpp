/*
 * Reads the start of a file named on the command line. Every refusal becomes a ServiceFailure
 * whose text is the name and the reason.
 */
#include "platform/named_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/failure.h"

namespace {

[[noreturn]] void refuse(const std::string& name, const std::string& why) {
    throw ServiceFailure(FailureKind::other, name + ": " + why);
}

// The directory a new file `name` would be made in.
std::string directoryOf(const std::string& name) {
    const auto slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

}  // namespace

std::optional<std::string> readNamedFile(const std::string& name, std::size_t upTo) {
    // O_NONBLOCK keeps open from waiting on a FIFO with no writer, and O_NOCTTY stops a terminal
    // from becoming the controlling terminal. The file's type is checked only after opening.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int why = errno;
        struct stat dir {};
        // A missing file gives none only when its directory exists; e.g. "new/PIC.IMG" with no
        // "new" directory throws.
        if (why == ENOENT && ::stat(directoryOf(name).c_str(), &dir) == 0 && S_ISDIR(dir.st_mode)) return std::nullopt;
        refuse(name, std::strerror(why));
    }
    struct Closer {
        int fd;
        // Closes the descriptor on every way out, the throws from refuse included.
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) refuse(name, std::strerror(errno));
    if (S_ISDIR(st.st_mode)) refuse(name, "is a directory");
    if (!S_ISREG(st.st_mode)) refuse(name, "not a regular file");
    std::string bytes;
    char chunk[8192];
    while (bytes.size() < upTo) {
        // Never asks for more than is still wanted, so the result holds at most upTo bytes; a read
        // of 0 means end of file.
        const ssize_t got = ::read(fd, chunk, std::min(sizeof chunk, upTo - bytes.size()));
        if (got < 0) {
            if (errno == EINTR) continue;
            refuse(name, std::strerror(errno));
        }
        if (got == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}
