// The editor on a picture named on the command line: the scripted console's
// keys, in-memory files.
#include <gtest/gtest.h>

#include "app/path_picture.h"
#include "core/picture_text.h"
#include "support/key_names.h"
#include "support/session.h"

namespace {

// Runs the editor on `picture` over `keys`; true when it ended by itself
// rather than by running out of keys.
bool runPictureWith(Session& s, const PathPicture& picture, std::string_view keys) {
    for (const KeyCode& key : parseKeys(keys)) s.console.push(key);
    try {
        runPicture(s.ed, picture);
        return true;
    } catch (const KeyboardClosed&) {
        return false;
    }
}

PathPicture textPicture(const std::string& path, std::string_view text) {
    return {path, true, textToPicture(text, TextImport{})};
}

TEST(PathPicture, EndSavesTheTextPictureAndEndsTheRun) {
    Session s;
    s.files.files["notes/box.txt"] = "old";
    const std::string box = "\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90\n\xe2\x94\x94\xe2\x94\x80\xe2\x94\x98\n";
    EXPECT_TRUE(runPictureWith(s, textPicture("notes/box.txt", box), "Down Right \"x\" End \"q\""));
    // The page as text again: trailing blanks and blank lines dropped, the box kept.
    EXPECT_EQ(s.files.files["notes/box.txt"], "\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90\n\xe2\x94\x94x\xe2\x94\x98\n");
    EXPECT_EQ(s.files.files.size(), 1u);
    EXPECT_EQ(s.console.pending(), 1u);  // no title screen took the key after End
}

TEST(PathPicture, AMissingPictureIsMadeAtItsFirstSaveAndCtrlEndGoesOn) {
    Session s;
    const PathPicture missing{"dir/NEW.img", false, std::nullopt};
    EXPECT_FALSE(runPictureWith(s, missing, "\"a\""));
    EXPECT_EQ(s.files.files.count("dir/NEW.img"), 0u);
    EXPECT_EQ(s.files.readingOpens, 0);

    Session t;
    EXPECT_FALSE(runPictureWith(t, missing, "\"a\" C-End \"b\""));
    EXPECT_EQ(t.files.files["dir/NEW.img"], pictureBytes({{1, "a"}}));
    EXPECT_EQ(t.line(1, 1, 2), "ab");
    EXPECT_TRUE(t.ed.editing);
}

TEST(PathPicture, AnExistingPictureIsLoadedAndEscYesEndsWithoutSaving) {
    Session s;
    s.files.files["PIC.IMG"] = pictureBytes({{2, "kept"}});
    EXPECT_TRUE(runPictureWith(s, {"PIC.IMG", true, std::nullopt}, "\"z\" Escape \"Y\" Enter \"q\""));
    EXPECT_EQ(s.line(2, 1, 4), "kept");
    EXPECT_EQ(s.files.files["PIC.IMG"], pictureBytes({{2, "kept"}}));
    EXPECT_EQ(s.console.pending(), 1u);
}

TEST(PathPicture, ATextSaveThatFailsAsksAndGivingUpKeepsTheFileAndTheEditing) {
    Session s;
    s.files.files["a.txt"] = "old\n";
    s.files.failOpenForWriting = 1;
    s.files.failCommit = 1;
    // The open fails and is tried again; then the commit fails and is given up.
    EXPECT_FALSE(runPictureWith(s, textPicture("a.txt", "old\n"), "\"n\" End \"N\" Enter \"Y\" Enter"));
    EXPECT_EQ(s.files.files["a.txt"], "old\n");
    EXPECT_EQ(s.files.writingOpens, 2);
    EXPECT_TRUE(s.ed.editing);
    // A later save goes through.
    EXPECT_TRUE(runPictureWith(s, textPicture("a.txt", "old\n"), "\"n\" End"));
    EXPECT_EQ(s.files.files["a.txt"], "nld\n");
}

}  // namespace
