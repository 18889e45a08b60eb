/*
 * Loops over write or pwrite, trimming the caller's view after each partial write so that a call
 * stopped by an error can be resumed.
 */
#include "platform/write_all.h"

#include <unistd.h>

#include <cerrno>

int writeAll(int fd, std::string_view& bytes, off_t* offset) {
    while (!bytes.empty()) {
        const ssize_t put = offset ? ::pwrite(fd, bytes.data(), bytes.size(), *offset)
                                   : ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A short write leaves the rest for the next pass: 10 bytes with 4 put leaves 6, and the
        // offset moves on by 4.
        bytes.remove_prefix(static_cast<std::size_t>(put));
        if (offset) *offset += put;
    }
    return 0;
}
