/*
 * Exercises DiskFiles on a real scratch directory: pictures are read and written as numbered
 * 80-byte records, 88 to a page, through a reader and a writer whose commit completes the save. A
 * save makes a new copy where it can and otherwise writes in place, and the tests check bytes,
 * mode, owner, group, inode, link count and how many directory entries remain. RefusingDiskFiles
 * overrides the makeTemporary, changeOwner and reserveSpace hooks to fail with a chosen errno,
 * which drives those fallbacks. Listing, stamps, cleanup of old temporary copies and whole-file
 * replacing are checked too.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "file/picture_file.h"
#include "platform/disk_files.h"
#include "platform/scripted_console.h"
#include "core/editor.h"
#include "support/recording_printer.h"
#include "platform/failure.h"
#include "support/read_file.h"
#include "support/scratch_directory.h"

namespace fs = std::filesystem;

namespace {

// Each test runs in a fresh directory of its own.
class DiskFilesTest : public testing::Test {
protected:
    // Binary mode keeps every byte as given. The stream is a temporary, so it is closed and the
    // file complete by the end of the statement.
    static void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    // Counts every entry of the current directory, hidden ones included, so a leftover new copy
    // shows up as one more entry.
    static std::size_t entries() {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator("."), fs::directory_iterator()));
    }

    // Gives each test its own current directory, which the relative names used throughout depend
    // on.
    ScratchDirectory scratch_{"vellora-disk-"};
    DiskFiles files;
};

// Disk files whose save calls fail as a file system refuses them: `errno`
// values for making the new copy and for giving it the old owner, 0 to allow.
class RefusingDiskFiles : public DiskFiles {
public:
    int temporaryError = 0;
    int ownerError = 0;
    int reserveError = 0;

protected:
    int makeTemporary(std::string& pattern) override {
        if (temporaryError == 0) return DiskFiles::makeTemporary(pattern);
        errno = temporaryError;
        return -1;
    }
    int changeOwner(int fd, uid_t owner, gid_t group) override {
        if (ownerError == 0) return DiskFiles::changeOwner(fd, owner, group);
        errno = ownerError;
        return -1;
    }
    // Unlike the other two hooks, this one reports its error as the return value itself, not as -1
    // with errno set.
    int reserveSpace(int fd, off_t size) override {
        return reserveError == 0 ? DiskFiles::reserveSpace(fd, size) : reserveError;
    }
};

// Saves a page of `fill` bytes to `name`.
void saveFilled(FileServices& files, const std::string& name, char fill) {
    // Records 1 to 88 make one page of 88 * 80 = 7040 bytes, the size the stamp test expects.
    auto writer = files.openForWriting(name);
    Record record;
    record.fill(static_cast<std::uint8_t>(fill));
    for (int n = 1; n <= 88; ++n) writer->writeRecord(n, record);
    writer->commit();
}

struct stat statOf(const char* name) {
    struct stat st {};
    EXPECT_EQ(stat(name, &st), 0) << name;
    return st;
}

// A page whose bytes run through every value.
std::string everyByte() {
    // Index i holds i*7 mod 256. Because 7 and 256 share no factor, every byte value appears; for
    // example, index 37 gives 259 % 256 = 3.
    std::string bytes(88 * 80, ' ');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7) % 256);
    return bytes;
}

TEST_F(DiskFilesTest, LoadAndSaveKeepEveryByte) {
    writeFile("ALL.IMG", everyByte());
    ScriptedConsole console;
    RecordingPrinter printer;
    Editor ed(console, files, printer);
    // A full round trip through the editor's load and save, so a byte changed anywhere on the way
    // shows up in the comparison.
    loadDocument(ed, "ALL.IMG");
    saveDocument(ed, "COPY.IMG");
    EXPECT_EQ(readFile("COPY.IMG"), everyByte());
}

TEST_F(DiskFilesTest, MissingPictureIsCreatedEmpty) {
    auto reader = files.openForReading("NEW.IMG");
    // Opening a missing name for reading creates it empty instead of failing.
    EXPECT_EQ(reader->length(), 0u);
    EXPECT_TRUE(fs::exists("NEW.IMG"));
}

TEST_F(DiskFilesTest, ReadOnlyPictureLoads) {
    writeFile("RO.IMG", everyByte());
    chmod("RO.IMG", 0444);
    auto reader = files.openForReading("RO.IMG");
    const Record record = reader->readRecord(2);
    // Record 2 is bytes 80 to 159 of the file.
    EXPECT_EQ(std::string(record.begin(), record.end()), everyByte().substr(80, 80));
}

TEST_F(DiskFilesTest, ShortFileReadsBlanksPastItsEnd) {
    writeFile("SHORT.IMG", std::string(100, 'x'));
    auto reader = files.openForReading("SHORT.IMG");
    const Record second = reader->readRecord(2);
    // Of the 100 bytes, record 1 takes 80 and record 2 gets the last 20 followed by 60 spaces.
    // Record 3 lies wholly past the end and is all spaces.
    EXPECT_EQ(std::string(second.begin(), second.end()), std::string(20, 'x') + std::string(60, ' '));
    const Record third = reader->readRecord(3);
    EXPECT_EQ(std::string(third.begin(), third.end()), std::string(80, ' '));
}

TEST_F(DiskFilesTest, NamesThatAreNotRegularFilesFailInsteadOfHanging) {
    fs::create_directory("DIR.IMG");
    // A FIFO without a writer would block a plain open for reading, which is the hang the test
    // name refers to.
    ASSERT_EQ(mkfifo("PIPE.IMG", 0600), 0);
    for (const char* name : {"DIR.IMG", "PIPE.IMG"}) {
        EXPECT_THROW(files.openForReading(name), ServiceFailure) << name;
        EXPECT_THROW(files.openForWriting(name), ServiceFailure) << name;
    }
}

TEST_F(DiskFilesTest, SaveKeepsTheTailAndThePermissions) {
    writeFile("LONG.IMG", std::string(100 * 80, 'L'));
    chmod("LONG.IMG", 0640);
    auto writer = files.openForWriting("LONG.IMG");
    Record blank;
    blank.fill(' ');
    for (int n = 1; n <= 88; ++n) writer->writeRecord(n, blank);
    writer->commit();
    // The file held 100 records. The save rewrites the first 88 and keeps records 89 to 100, the
    // last 12 * 80 bytes, instead of cutting the file short.
    EXPECT_EQ(readFile("LONG.IMG"), std::string(88 * 80, ' ') + std::string(12 * 80, 'L'));
    struct stat st {};
    ASSERT_EQ(stat("LONG.IMG", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(DiskFilesTest, ASaveCutShortLeavesTheOldFileAndNoLeftovers) {
    writeFile("PIC.IMG", everyByte());
    {
        auto writer = files.openForWriting("PIC.IMG");
        Record blank;
        blank.fill(' ');
        for (int n = 1; n <= 40; ++n) writer->writeRecord(n, blank);
        // The save stops here, as when the user gives up a failed write.
    }
    // With no commit, the writer's end leaves the old bytes, and the count of one entry shows that
    // no new copy was left behind.
    EXPECT_EQ(readFile("PIC.IMG"), everyByte());
    EXPECT_EQ(entries(), 1u);
}

TEST_F(DiskFilesTest, SavingThroughALinkKeepsTheLink) {
    writeFile("REAL.IMG", everyByte());
    fs::create_symlink("REAL.IMG", "LINK.IMG");
    auto writer = files.openForWriting("LINK.IMG");
    Record blank;
    blank.fill('b');
    for (int n = 1; n <= 88; ++n) writer->writeRecord(n, blank);
    writer->commit();
    // The link stays a link, and the bytes land in the file it points to.
    EXPECT_TRUE(fs::is_symlink("LINK.IMG"));
    EXPECT_EQ(readFile("REAL.IMG"), std::string(88 * 80, 'b'));
}

TEST_F(DiskFilesTest, ListingFindsPicturesInAnyCaseSorted) {
    writeFile("b.img", "");
    writeFile("A.IMG", "");
    writeFile("c.Img", "");
    writeFile("notes.txt", "");
    fs::create_directory("D.IMG");
    // The .img ending is matched in any case. A directory with that ending and other files are
    // skipped.
    EXPECT_EQ(files.listPictureFiles(), (std::vector<std::string>{"A.IMG", "b.img", "c.Img"}));
}

TEST_F(DiskFilesTest, ListingWithoutPicturesIsAMissingFile) {
    writeFile("notes.txt", "");
    try {
        files.listPictureFiles();
        FAIL() << "listing succeeded";
    } catch (const ServiceFailure& failure) {
        // A directory with no picture is reported as fileNotFound, not as an empty list.
        EXPECT_EQ(failure.kind, FailureKind::fileNotFound);
    }
}

TEST_F(DiskFilesTest, ASaveKeepsTheOwnerAndGroupOfThePicture) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    writeFile("THEIRS.IMG", everyByte());
    ASSERT_EQ(chown("THEIRS.IMG", 1234, 5678), 0);
    chmod("THEIRS.IMG", 0640);
    saveFilled(files, "THEIRS.IMG", 'n');
    const struct stat st = statOf("THEIRS.IMG");
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(readFile("THEIRS.IMG"), std::string(88 * 80, 'n'));
}

TEST_F(DiskFilesTest, WhereTheOwnerCannotBeKeptTheSaveStillKeepsTheMode) {
    RefusingDiskFiles refusing;
    // EPERM is what a user who is not root gets when giving a file away. The save still completes
    // and keeps the mode.
    refusing.ownerError = EPERM;
    writeFile("PIC.IMG", everyByte());
    chmod("PIC.IMG", 0604);
    saveFilled(refusing, "PIC.IMG", 'n');
    EXPECT_EQ(statOf("PIC.IMG").st_mode & 0777, 0604u);
    EXPECT_EQ(readFile("PIC.IMG"), std::string(88 * 80, 'n'));
}

TEST_F(DiskFilesTest, InADirectoryThatTakesNoNewFileThePictureIsWrittenInPlace) {
    RefusingDiskFiles readOnlyDirectory;
    // EACCES from making the new copy stands for a directory that takes no new file, the one case
    // that falls back to writing in place.
    readOnlyDirectory.temporaryError = EACCES;
    writeFile("LONG.IMG", std::string(100 * 80, 'L'));
    writeFile("SHORT.IMG", std::string(10 * 80, 'S'));
    // Recorded to show that the in-place save keeps the same file rather than replacing it.
    const ino_t inode = statOf("LONG.IMG").st_ino;

    saveFilled(readOnlyDirectory, "LONG.IMG", 'n');
    saveFilled(readOnlyDirectory, "SHORT.IMG", 's');
    // LONG.IMG keeps its 12-record tail, while SHORT.IMG grows from 10 records to the full 88.
    EXPECT_EQ(readFile("LONG.IMG"), std::string(88 * 80, 'n') + std::string(12 * 80, 'L'));
    EXPECT_EQ(readFile("SHORT.IMG"), std::string(88 * 80, 's'));
    EXPECT_EQ(statOf("LONG.IMG").st_ino, inode);
    EXPECT_EQ(entries(), 2u);

    {
        // Given up before its end, the save has not touched the file.
        auto writer = readOnlyDirectory.openForWriting("LONG.IMG");
        Record record;
        record.fill('x');
        // An uncommitted in-place write must leave the file untouched, so the bytes are held until
        // commit.
        for (int n = 1; n <= 40; ++n) writer->writeRecord(n, record);
    }
    EXPECT_EQ(readFile("LONG.IMG"), std::string(88 * 80, 'n') + std::string(12 * 80, 'L'));
    // A new picture cannot be made there at all.
    EXPECT_THROW(readOnlyDirectory.openForWriting("NEW.IMG"), ServiceFailure);
}

TEST_F(DiskFilesTest, OnlyARefusedDirectoryFallsBackToWritingInPlace) {
    RefusingDiskFiles fullDisk;
    // ENOSPC is not a refused directory, so the save fails and the old picture stays as it was.
    fullDisk.temporaryError = ENOSPC;
    writeFile("PIC.IMG", everyByte());
    EXPECT_THROW(saveFilled(fullDisk, "PIC.IMG", 'n'), ServiceFailure);
    EXPECT_EQ(readFile("PIC.IMG"), everyByte());
}

TEST_F(DiskFilesTest, EveryNameOfAHardLinkedPictureSeesTheSave) {
    writeFile("PIC.IMG", everyByte());
    ASSERT_EQ(link("PIC.IMG", "OTHER.IMG"), 0);
    saveFilled(files, "PIC.IMG", 'n');
    EXPECT_EQ(readFile("OTHER.IMG"), std::string(88 * 80, 'n'));
    // The link count stays at two, so the save wrote into the file both names share instead of
    // replacing one name.
    EXPECT_EQ(statOf("PIC.IMG").st_nlink, 2u);
    EXPECT_EQ(entries(), 2u);
}

TEST_F(DiskFilesTest, AnInPlaceWriteTheDiskHasNoRoomForLeavesTheFileAsItWas) {
    RefusingDiskFiles fullDisk;
    fullDisk.reserveError = ENOSPC;
    writeFile("PIC.IMG", everyByte());
    // With a second name, the save has to write in place so that both names see it.
    ASSERT_EQ(link("PIC.IMG", "OTHER.IMG"), 0);
    writeFile("out.txt", "old text");
    ASSERT_EQ(link("out.txt", "out-link.txt"), 0);

    EXPECT_THROW(saveFilled(fullDisk, "PIC.IMG", 'n'), ServiceFailure);
    auto whole = fullDisk.openWholeFile("out.txt");  // as the converter writes its output
    // The whole-file writer takes 9000 bytes where the file held 8; reserving room for them fails
    // at commit.
    whole->writeAt(std::string(9000, 'x'), 0);
    EXPECT_THROW(whole->commit(), ServiceFailure);
    EXPECT_EQ(readFile("PIC.IMG"), everyByte());
    // Neither refused write touched the existing bytes, so room is reserved before anything is
    // overwritten.
    EXPECT_EQ(readFile("out.txt"), "old text");

    fullDisk.reserveError = 0;
    // Once room is available, the same kind of save goes through and reaches the other name.
    saveFilled(fullDisk, "PIC.IMG", 'n');
    EXPECT_EQ(readFile("OTHER.IMG"), std::string(88 * 80, 'n'));
}

TEST_F(DiskFilesTest, ASaveTellsItsOwnNewCopyAndRemovesOnlyOldLeftoversOfThatPicture) {
    writeFile("PIC.IMG", everyByte());
    // The pattern is a hidden name beside the picture, ending in six X characters for the unique
    // part.
    const std::string pattern = DiskFiles::temporaryPattern("dir/PIC.IMG");
    EXPECT_EQ(pattern, "dir/.PIC.IMG.vellora-tmp-XXXXXX");
    const auto age = [](const char* name, int seconds) {
        // The first entry sets the access time and the second the modification time, both one hour
        // back.
        const timespec times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, name, times, AT_SYMLINK_NOFOLLOW), 0) << name;
    };
    writeFile(".PIC.IMG.vellora-tmp-a1B2c3", "killed save");  // removed
    age(".PIC.IMG.vellora-tmp-a1B2c3", 3600);
    writeFile(".PIC.IMG.vellora-tmp-NOW123", "a save going on");  // newer than this program
    writeFile(".OTHER.IMG.vellora-tmp-a1B2c3", "another picture's");
    age(".OTHER.IMG.vellora-tmp-a1B2c3", 3600);
    // "long-name" is not six characters, so it does not match a new copy's name.
    writeFile(".PIC.IMG.vellora-tmp-long-name", "not a new copy's name");
    age(".PIC.IMG.vellora-tmp-long-name", 3600);
    fs::create_symlink("PIC.IMG", ".PIC.IMG.vellora-tmp-link00");
    age(".PIC.IMG.vellora-tmp-link00", 3600);
    fs::create_directory(".PIC.IMG.vellora-tmp-dir000");
    // Of these leftovers, only the hour-old regular file of this picture with a six-character tail
    // is removed. The fresh one, the other picture's, the odd-length name, the link and the
    // directory all stay.
    age(".PIC.IMG.vellora-tmp-dir000", 3600);

    saveFilled(files, "PIC.IMG", 'n');
    EXPECT_FALSE(fs::exists(".PIC.IMG.vellora-tmp-a1B2c3"));
    for (const char* kept : {".PIC.IMG.vellora-tmp-NOW123", ".OTHER.IMG.vellora-tmp-a1B2c3",
                             ".PIC.IMG.vellora-tmp-long-name", ".PIC.IMG.vellora-tmp-link00", ".PIC.IMG.vellora-tmp-dir000"})
        EXPECT_TRUE(fs::exists(fs::symlink_status(kept))) << kept;
    EXPECT_EQ(readFile("PIC.IMG"), std::string(88 * 80, 'n'));
}

TEST_F(DiskFilesTest, LeftoversOfAnotherUserStay) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
    writeFile(".PIC.IMG.vellora-tmp-a1B2c3", "theirs");
    ASSERT_EQ(chown(".PIC.IMG.vellora-tmp-a1B2c3", 1234, 1234), 0);
    const timespec old[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, ".PIC.IMG.vellora-tmp-a1B2c3", old, 0), 0);
    saveFilled(files, "PIC.IMG", 'n');
    // An old leftover of this picture that another user owns is not removed.
    EXPECT_EQ(readFile(".PIC.IMG.vellora-tmp-a1B2c3"), "theirs");
}

TEST_F(DiskFilesTest, AStampChangesWithEverySaveAndIsNoneForAMissingFile) {
    EXPECT_FALSE(files.stampOf("PIC.IMG"));
    saveFilled(files, "PIC.IMG", 'a');
    const auto first = files.stampOf("PIC.IMG");
    ASSERT_TRUE(first);
    // 88 records of 80 bytes make 7040.
    EXPECT_EQ(first->size, 7040u);
    EXPECT_EQ(files.stampOf("PIC.IMG"), first);
    saveFilled(files, "PIC.IMG", 'a');  // the same bytes, a new file
    // A second save of the same bytes still gives a new stamp, so the stamp is not the size alone.
    EXPECT_NE(files.stampOf("PIC.IMG"), first);
}

// A member of the picture's group, not its owner, saves it: the group stays,
// so the owner and the other members keep their access. Run as such a user
// in a child process that root makes one.
TEST_F(DiskFilesTest, AGroupMembersSaveKeepsThePicturesGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a picture of another user and become a group member";
    constexpr uid_t owner = 4101, member = 4102;
    constexpr gid_t group = 4200, membersOwnGroup = 4300;
    writeFile("SHARED.IMG", everyByte());
    ASSERT_EQ(chown("SHARED.IMG", owner, group), 0);
    ASSERT_EQ(chmod("SHARED.IMG", 0664), 0);
    // The directory must be writable for the member so that the new copy can be made beside the
    // picture.
    ASSERT_EQ(chmod(".", 0777), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const gid_t groups[] = {group};
        // Supplementary groups and the group id are set first, because after setuid a user who is
        // not root can no longer change them. Exit codes 2 and 3 are decoded in the assertion
        // below.
        if (setgroups(1, groups) != 0 || setgid(membersOwnGroup) != 0 || setuid(member) != 0) _exit(2);
        try {
            DiskFiles memberFiles;
            saveFilled(memberFiles, "SHARED.IMG", 'm');
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "2: could not become the member; 3: the save failed";
    const struct stat st = statOf("SHARED.IMG");
    EXPECT_EQ(st.st_uid, member);  // only root can give a file away
    // The group survives because the member belongs to it and may give the new copy to it.
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
    EXPECT_EQ(readFile("SHARED.IMG"), std::string(88 * 80, 'm'));
}

// A picture kept as text is replaced whole: it ends with the new text,
// keeps its mode, and every name of a hard link sees it.
TEST_F(DiskFilesTest, AWholeFileSaveEndsWithTheNewBytesAndKeepsTheMode) {
    for (const bool linked : {false, true}) {
        writeFile("box.txt", std::string(9000, 'x'));
        chmod("box.txt", 0640);
        if (linked) {
            ASSERT_EQ(link("box.txt", "other.txt"), 0);
        }
        auto writer = files.openForReplacing("box.txt");
        writer->write("ab");
        writer->write("c\n");
        // Nothing reaches the file before commit; the old 9000 bytes are still there.
        EXPECT_EQ(readFile("box.txt").size(), 9000u) << "before the commit";
        writer->commit();
        EXPECT_EQ(readFile("box.txt"), "abc\n") << linked;
        EXPECT_EQ(statOf("box.txt").st_mode & 0777, 0640u) << linked;
        if (linked) {
            EXPECT_EQ(readFile("other.txt"), "abc\n");
        }
        // Only the file and its link remain, so no new copy is left over.
        EXPECT_EQ(entries(), linked ? 2u : 1u);
    }
}

}  // namespace
