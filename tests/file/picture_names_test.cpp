/*
 * Checks pictureFileName, which turns a name typed in code page 437 into a UTF-8 name to open. It
 * prefers an exact match on disk, then the one file that differs only in capitals, and otherwise
 * uses the typed name converted. It also checks shownFileName, which turns a name on disk back
 * into code page 437 and puts ? for what it can't show. Each case runs against a fresh MemoryFiles
 * that holds only the listed names.
 */
#include "file/picture_names.h"

#include <gtest/gtest.h>

#include "support/memory_files.h"

namespace {

struct NameCase {
    const char* what;
    std::vector<std::string> onDisk;
    std::string typed;  // code page 437
    std::string meant;  // UTF-8
};

TEST(PictureFileName, FindsTheFileThatIsMeant) {
    const NameCase cases[] = {
        {"one file in other capitals", {"x.img", "y.IMG"}, "x.IMG", "x.img"},
        {"the exact spelling first", {"x.img", "x.IMG"}, "x.IMG", "x.IMG"},
        {"several other spellings: as typed", {"a.img", "A.Img"}, "a.IMG", "a.IMG"},
        {"no such file: as typed", {"b.img"}, "new.IMG", "new.IMG"},
        {"no pictures at all", {}, "new.IMG", "new.IMG"},
        {"letters beyond ASCII in UTF-8", {}, "caf\x82.IMG", "caf\xc3\xa9.IMG"},
        {"their capitals too", {"caf\xc3\xa9.img"}, "CAF\x90.IMG", "caf\xc3\xa9.img"},
        {"Greek and graphic characters", {"\xcf\x83\xe2\x94\x8c.img"}, "\xe4\xda.IMG", "\xcf\x83\xe2\x94\x8c.img"},
        {"a name that is not UTF-8 is never meant", {"\x82.img"}, "\x82.IMG", "\xc3\xa9.IMG"},
    };
    for (const NameCase& c : cases) {
        MemoryFiles files;
        for (const std::string& name : c.onDisk) files.files[name] = "";
        EXPECT_EQ(pictureFileName(files, c.typed), c.meant) << c.what;
    }
}

TEST(PictureFileName, AnUnreadableDirectoryLeavesTheNameAsTyped) {
    MemoryFiles files;
    files.files["x.img"] = "";
    // With the listing failed, no capitals can be matched, so x.IMG stays as typed even though
    // x.img is there.
    files.failListing = 1;
    EXPECT_EQ(pictureFileName(files, "x.IMG"), "x.IMG");
}

TEST(ShownFileName, ShowsNamesOnDiskInTheCodePage) {
    EXPECT_EQ(shownFileName("PIC.IMG"), "PIC.IMG");
    EXPECT_EQ(shownFileName("caf\xc3\xa9\xe2\x94\x8c.img"), "caf\x82\xda.img");
    EXPECT_EQ(shownFileName("\xe2\x82\xac\x82z.img"), "??z.img");  // no glyph, not UTF-8
}

}  // namespace
