/*
 * Puts an emergency copy of a page on disk under the first free name of a base, and finds such
 * copies again later. write tries base, base.1 and so on up to base.999 in order. It creates each
 * with O_EXCL, so an existing file or link is skipped rather than replaced. It uses only system
 * calls and the hand-written composeName. modeFor supplies the permission bits a copy should get,
 * and findExisting scans the directory with numberOfCopy to pick the lowest-numbered regular file.
 */
#include "platform/emergency_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace emergency_file {
namespace {

// Loops because write may put fewer bytes than asked. An interrupted call (EINTR) is repeated; any
// other error returns false with errno as the call left it.
bool writeAll(int fd, const void* bytes, std::size_t size) {
    const char* next = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t put = ::write(fd, next, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        next += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

// The number of the copy name `name` of `base` ("" is 0, ".12" is 12), or
// -1 when `name` is not one.
int numberOfCopy(const std::string& name, const std::string& base) {
    if (name.compare(0, base.size(), base) != 0) return -1;
    const std::string rest = name.substr(base.size());
    if (rest.empty()) return 0;
    // Accepts only '.' followed by one to three digits with no leading zero, matching base.1 to
    // base.999; e.g. ".12" gives 12, while ".0", ".01" and ".1234" give -1.
    if (rest.size() < 2 || rest.size() > 4 || rest[0] != '.' || rest[1] == '0') return -1;
    int number = 0;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] < '0' || rest[i] > '9') return -1;
        number = number * 10 + (rest[i] - '0');
    }
    return number;
}

}  // namespace

// Written out by hand: no library formatting is async-signal-safe.
bool composeName(const char* base, int number, char* out, std::size_t capacity) {
    std::size_t length = 0;
    while (base[length] != '\0') {
        // Keeps one byte free for the closing NUL; e.g. capacity 4 fits "abc" but not "abcd".
        if (length + 1 >= capacity) return false;
        out[length] = base[length];
        ++length;
    }
    if (number > 0) {
        char digits[12];
        int count = 0;
        // Digits come out lowest first and are copied back reversed; e.g. 12 is stored as "21" and
        // written as ".12".
        for (int rest = number; rest > 0; rest /= 10) digits[count++] = static_cast<char>('0' + rest % 10);
        // Needs room for the dot, the digits and the NUL; e.g. "BASE" with 12 needs 4 + 2 + 2 = 8
        // bytes.
        if (length + 2 + static_cast<std::size_t>(count) > capacity) return false;
        out[length++] = '.';
        while (count > 0) out[length++] = digits[--count];
    }
    out[length] = '\0';
    return true;
}

int write(const char* base, const void* bytes, std::size_t size, mode_t mode) {
    char name[PATH_MAX];
    for (int number = 0; number <= lastNumber; ++number) {
        if (!composeName(base, number, name, sizeof name)) {
            errno = ENAMETOOLONG;
            return -1;
        }
        // Private while it is being written; its own mode once complete.
        const int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;  // a file, a link or a directory: the next name
            return -1;
        }
        // On any failure the half-written file is removed, errno being saved first because close
        // and unlink may change it.
        if (!writeAll(fd, bytes, size) || fchmod(fd, mode & 0777) != 0 || fsync(fd) != 0) {
            const int reason = errno;
            ::close(fd);
            ::unlink(name);
            errno = reason;
            return -1;
        }
        // A close interrupted by a signal counts as done: the file is kept and its number
        // returned.
        if (::close(fd) != 0 && errno != EINTR) {
            const int reason = errno;
            ::unlink(name);
            errno = reason;
            return -1;
        }
        return number;
    }
    // Every name from base to base.999 was taken.
    errno = EEXIST;
    return -1;
}

std::string nameOf(const std::string& base, int number) {
    return number == 0 ? base : base + "." + std::to_string(number);
}

mode_t modeFor(const std::string& picture) {
    struct stat st {};
    // A picture on disk gives its own bits. Otherwise the umask is read by setting it and
    // restoring it at once, since umask reports the old mask only when changing it.
    if (::stat(picture.c_str(), &st) == 0) return st.st_mode & 0777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string findExisting(const std::string& base) {
    const auto slash = base.rfind('/');
    // The directory keeps its trailing slash. Entries are matched against the part after it, and
    // the full base is returned.
    const std::string dirName = slash == std::string::npos ? "." : base.substr(0, slash + 1);
    const std::string stem = slash == std::string::npos ? base : base.substr(slash + 1);
    DIR* dir = opendir(dirName.c_str());
    if (!dir) return {};
    int lowest = -1;
    while (dirent* entry = readdir(dir)) {
        const int number = numberOfCopy(entry->d_name, stem);
        // Skips numbers no lower than the best found so far, so the order readdir gives does not
        // matter.
        if (number < 0 || (lowest >= 0 && number >= lowest)) continue;
        struct stat st {};
        // The entry is looked at without following a link, so a link, directory or other
        // non-regular entry with a copy's name is not counted.
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) lowest = number;
    }
    closedir(dir);
    return lowest < 0 ? std::string() : nameOf(base, lowest);
}

}  // namespace emergency_file
