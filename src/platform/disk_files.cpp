#include "platform/disk_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>

#include "platform/emergency_file.h"
#include "platform/failure.h"
#include "platform/write_all.h"

void ByteWriter::writeRecord(int n, const Record& record) {
    writeAt(std::string_view(reinterpret_cast<const char*>(record.data()), record.size()), static_cast<off_t>(n - 1) * recordLength);
}

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw ServiceFailure(FailureKind::other, what + ": " + std::strerror(errno));
}

bool endsWithImg(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".img";
}

// Reads the whole of `fd` from `offset` on.
std::string readFrom(int fd, off_t offset) {
    std::string out;
    char chunk[8192];
    for (;;) {
        ssize_t got = pread(fd, chunk, sizeof chunk, offset);
        if (got < 0) {
            if (errno == EINTR) continue;
            fail("read");
        }
        if (got == 0) break;
        out.append(chunk, static_cast<std::size_t>(got));
        offset += got;
    }
    return out;
}

// Writes all of `bytes` at `offset` of the file; throws when a write fails.
void writeAllAt(int fd, std::string_view bytes, off_t offset) {
    if (const int error = writeAll(fd, bytes, &offset)) {
        errno = error;
        fail("write");
    }
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

class DiskReader : public RecordReader {
public:
    explicit DiskReader(int fd) : fd_(fd) {}
    std::uint64_t length() override {
        struct stat st {};
        if (fstat(fd_.get(), &st) != 0) fail("stat");
        return static_cast<std::uint64_t>(st.st_size);
    }
    Record readRecord(int n) override {
        Record record;
        record.fill(' ');
        std::size_t have = 0;
        const off_t offset = static_cast<off_t>(n - 1) * recordLength;
        while (have < record.size()) {
            ssize_t got = pread(fd_.get(), record.data() + have, record.size() - have,
                                offset + static_cast<off_t>(have));
            if (got < 0) {
                if (errno == EINTR) continue;
                fail("read");
            }
            if (got == 0) break;
            have += static_cast<std::size_t>(got);
        }
        return record;
    }

private:
    FileDescriptor fd_;
};

// A save into a new copy of the picture, renamed over the old one at commit.
class DiskWriter : public ByteWriter {
public:
    DiskWriter(std::string target, std::string temporary, int fd, std::string tail)
        : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd), tail_(std::move(tail)) {}
    ~DiskWriter() override {
        if (!committed_) ::unlink(temporary_.c_str());
    }
    void writeAt(std::string_view bytes, off_t offset) override {
        writeAllAt(fd_.get(), bytes, offset);
    }
    void commit() override {
        // Bytes past record 88 of the old file stay as they were.
        if (!tail_.empty()) writeAllAt(fd_.get(), tail_, pictureFileSize);
        if (fsync(fd_.get()) != 0) fail("sync");
        if (::rename(temporary_.c_str(), target_.c_str()) != 0) fail("rename");
        committed_ = true;
        syncDirectory();
    }

private:
    void syncDirectory() {
        std::string dir = ".";
        if (auto slash = target_.rfind('/'); slash != std::string::npos) dir = target_.substr(0, slash + 1);
        int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            fsync(dirFd);
            ::close(dirFd);
        }
    }

    std::string target_;
    std::string temporary_;
    FileDescriptor fd_;
    std::string tail_;
    bool committed_ = false;
};

// A save over the picture itself: the records are kept in memory and written
// over the old ones only at commit, when the new picture is complete and the
// disk has room for all of it. Bytes past record 88 stay as they were,
// unless the file is to end with the new bytes.
class InPlaceWriter : public ByteWriter {
public:
    using Reserve = std::function<int(int fd, off_t size)>;
    InPlaceWriter(int fd, bool truncate, Reserve reserve)
        : fd_(fd), truncate_(truncate), reserve_(std::move(reserve)) {}
    void writeAt(std::string_view bytes, off_t offset) override {
        const auto at = static_cast<std::size_t>(offset);
        if (content_.size() < at + bytes.size()) content_.resize(at + bytes.size(), ' ');
        std::copy(bytes.begin(), bytes.end(), content_.begin() + static_cast<std::ptrdiff_t>(at));
    }
    void commit() override {
        // A full disk (or a file-size limit) refuses the room here, before a
        // byte of the old file has changed; written then, it would leave
        // the file part old, part new.
        if (const int error = reserve_(fd_.get(), static_cast<off_t>(content_.size())); error != 0) {
            errno = error;
            fail("write");
        }
        writeAllAt(fd_.get(), content_, 0);
        if (truncate_ && ftruncate(fd_.get(), static_cast<off_t>(content_.size())) != 0) fail("truncate");
        if (fsync(fd_.get()) != 0) fail("sync");
    }

private:
    FileDescriptor fd_;
    bool truncate_;
    Reserve reserve_;
    std::string content_;
};

// What a save's new copies are called after the picture's own name.
constexpr std::string_view temporaryMark = ".vellora-tmp-";
constexpr std::size_t temporaryRandomLength = 6;

// When this program started: a new copy older than that was left by a save
// that never ended (killed, the machine down), as no running save's can be.
// Whole seconds: file times run on a coarser clock than this one.
const time_t programStart = time(nullptr);

bool olderThanProgram(const timespec& time) { return time.tv_sec < programStart; }

// Removes the new copies of `base` in `directory` that saves which never
// ended left there: only regular files of this user, older than this program.
void removeLeftovers(const std::string& directory, const std::string& base) {
    const std::string prefix = "." + base + std::string(temporaryMark);
    DIR* dir = opendir(directory.c_str());
    if (!dir) return;
    while (dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + temporaryRandomLength || name.substr(0, prefix.size()) != prefix) continue;
        struct stat st {};
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == geteuid() && olderThanProgram(st.st_mtim))
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

// A whole file's bytes, one after the other, through a picture's writer.
class WholeFileWriter : public FileWriter {
public:
    explicit WholeFileWriter(std::unique_ptr<ByteWriter> bytes) : bytes_(std::move(bytes)) {}
    void write(std::string_view bytes) override {
        bytes_->writeAt(bytes, end_);
        end_ += static_cast<off_t>(bytes.size());
    }
    void commit() override { bytes_->commit(); }

private:
    std::unique_ptr<ByteWriter> bytes_;
    off_t end_ = 0;
};

// The file a save replaces: a symbolic link is followed, so the picture it
// points to is saved and the link stays a link.
std::string resolveTarget(const std::string& name) {
    char resolved[PATH_MAX];
    struct stat st {};
    if (lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && realpath(name.c_str(), resolved))
        return resolved;
    return name;
}

}  // namespace

std::vector<std::string> DiskFiles::listPictureFiles() {
    DIR* dir = opendir(".");
    // The system's reason alone: the title screen shows it as it is.
    if (!dir) throw ServiceFailure(FailureKind::other, std::strerror(errno));
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (!endsWithImg(name)) continue;
        struct stat st {};
        if (stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
    }
    closedir(dir);
    if (names.empty()) throw ServiceFailure(FailureKind::fileNotFound, "no picture files");
    std::sort(names.begin(), names.end());
    return names;
}

std::unique_ptr<RecordReader> DiskFiles::openForReading(const std::string& name) {
    // Non-blocking, so that a FIFO or device never hangs the open; only
    // regular files are pictures.
    int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) fail("open " + name);
    auto reader = std::make_unique<DiskReader>(fd);
    struct stat st {};
    if (fstat(fd, &st) != 0) fail("stat " + name);
    if (!S_ISREG(st.st_mode)) {
        errno = EISDIR;
        if (!S_ISDIR(st.st_mode)) errno = EINVAL;
        fail("open " + name);
    }
    return reader;
}

// A new copy of the file `name` made beside it, to be renamed into its place,
// or the file itself where no copy can take its place; with `keepTail`, the
// old file's bytes past record 88 stay, otherwise the file ends with the new bytes.
std::unique_ptr<ByteWriter> DiskFiles::openWriter(const std::string& name, bool keepTail) {
    const std::string target = resolveTarget(name);
    mode_t mode = 0666;
    std::string tail;
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode)) {
            errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
            fail("open " + name);
        }
        // The old file must be readable to keep its bytes past record 88,
        // and writable, as the user expects of a file they may change.
        if (::access(target.c_str(), W_OK) != 0) fail("open " + name);
        int old = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (old < 0) fail("open " + name);
        FileDescriptor oldFd(old);
        if (keepTail && st.st_size > pictureFileSize) tail = readFrom(old, pictureFileSize);
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        fail("open " + name);
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    const auto inPlace = [&] {
        const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) fail("open " + name);
        return std::make_unique<InPlaceWriter>(fd, !keepTail,
                                               [this](int out, off_t size) { return reserveSpace(out, size); });
    };
    // A new copy renamed into place would leave the other names of a hard
    // link with the old picture.
    if (exists && st.st_nlink > 1) return inPlace();
    // The new copy is made beside the old file, so the rename stays on one
    // file system.
    const auto slash = target.rfind('/');
    const std::size_t baseStart = slash == std::string::npos ? 0 : slash + 1;
    removeLeftovers(slash == std::string::npos ? "." : target.substr(0, baseStart), target.substr(baseStart));
    std::string temporary = temporaryPattern(target);
    int fd = makeTemporary(temporary);
    if (fd < 0) {
        // A directory that takes no new file (read-only to this user) still
        // lets a writable picture in it be saved.
        if (exists && (errno == EACCES || errno == EPERM)) return inPlace();
        fail("open " + name);
    }
    // The new copy keeps the owner and group of the picture it replaces
    // where the system allows it, and its permissions in any case (set
    // after the owner, which may clear the set-id bits). A member of the
    // picture's group who is not its owner may still give the copy that
    // group, so the owner and the other members keep their access.
    if (exists && changeOwner(fd, st.st_uid, st.st_gid) != 0 && st.st_gid != getegid())
        changeOwner(fd, static_cast<uid_t>(-1), st.st_gid);
    if (fchmod(fd, mode) != 0) {
        ::close(fd);
        ::unlink(temporary.c_str());
        fail("open " + name);
    }
    return std::make_unique<DiskWriter>(target, temporary, fd, std::move(tail));
}

std::unique_ptr<RecordWriter> DiskFiles::openForWriting(const std::string& name) { return openWriter(name, true); }

std::unique_ptr<FileWriter> DiskFiles::openForReplacing(const std::string& name) {
    return std::make_unique<WholeFileWriter>(openWriter(name, false));
}

void DiskFiles::replaceWholeFile(const std::string& name, std::string_view bytes) {
    auto writer = openWriter(name, false);
    writer->writeAt(bytes, 0);
    writer->commit();
}

std::optional<FileStamp> DiskFiles::stampOf(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) return std::nullopt;
    return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::uint64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
                     static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

std::string DiskFiles::writeEmergencyCopy(const std::string& base, const std::string& picture,
                                          std::string_view bytes) {
    const int number = emergency_file::write(base.c_str(), bytes.data(), bytes.size(), emergency_file::modeFor(picture));
    if (number < 0) fail(base);
    return emergency_file::nameOf(base, number);
}

std::string DiskFiles::findEmergencyCopy(const std::string& base) { return emergency_file::findExisting(base); }

std::string DiskFiles::temporaryPattern(const std::string& name) {
    const auto slash = name.rfind('/');
    const std::size_t baseStart = slash == std::string::npos ? 0 : slash + 1;
    return name.substr(0, baseStart) + "." + name.substr(baseStart) + std::string(temporaryMark) +
           std::string(temporaryRandomLength, 'X');
}

std::unique_ptr<ByteWriter> DiskFiles::openWholeFile(const std::string& name) { return openWriter(name, false); }

int DiskFiles::makeTemporary(std::string& pattern) { return mkostemp(pattern.data(), O_CLOEXEC); }

int DiskFiles::changeOwner(int fd, uid_t owner, gid_t group) { return fchown(fd, owner, group); }

int DiskFiles::reserveSpace(int fd, off_t size) { return posix_fallocate(fd, 0, size); }
