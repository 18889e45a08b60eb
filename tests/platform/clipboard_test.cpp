// The two ways a copy leaves the editor: the terminal's clipboard sequence
// and a command.
#include "platform/clipboard.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/read_file.h"
#include "support/scratch_directory.h"

namespace {

using namespace std::chrono_literals;

// The expected payloads are standard Base64 of the raw bytes, padded with "=" to a multiple of
// four characters: one byte "f" gives "Zg==", two bytes leave one "=", three leave none, and an
// empty text gives an empty payload. A zero byte or bytes above 0x7F are encoded like any other.
TEST(SystemClipboard, TheSequenceCarriesTheTextInBase64) {
    const struct {
        std::string_view text;
        std::string_view base64;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"\xe2\x94\x8c\xe2\x94\x80\n", "4pSM4pSACg=="},  // ┌─ and a line end
        {std::string_view("\xff\x00\xfb", 3), "/wD7"},
    };
    // Each expected sequence is ESC ] 52 ; c ; then the payload, ended by ESC and a backslash.
    for (const auto& c : cases)
        EXPECT_EQ(clipboardSequence(c.text), "\x1b]52;c;" + std::string(c.base64) + "\x1b\\") << c.text;
}

TEST(SystemClipboard, ACommandGetsTheTextOnItsInput) {
    ScratchDirectory dir("clipboard");
    const std::string text = "\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90\nab\n";
    // No value back means the command ran and succeeded; the shell redirect stores exactly what it
    // read on its input.
    EXPECT_EQ(copyThroughCommand("cat > got.txt", text), std::nullopt);
    EXPECT_EQ(readFile("got.txt"), text);
}

TEST(SystemClipboard, ACommandThatFailsOrHangsSaysSoInOneLine) {
    const struct {
        const char* command;
        const char* says;
    } cases[] = {
        {"exit 3", "exit status 3"},
        {"no-such-clipboard-tool-here", "exit status 127"},
        {"exec 0<&-; sleep 0.05; exit 1", "exit status 1"},  // stops reading first
        {"kill -9 $$", "signal 9"},
        {"sleep 5", "did not finish"},
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        // 200,000 bytes is more than a pipe usually buffers, so a command that stops reading must
        // not leave the writer blocked. 300ms bounds each run.
        const std::optional<std::string> failure = copyThroughCommand(c.command, std::string(200'000, 'x'), 300ms);
        ASSERT_TRUE(failure) << c.command;
        EXPECT_NE(failure->find(c.says), std::string::npos) << *failure;
        EXPECT_EQ(failure->find('\n'), std::string::npos) << *failure;
        // Two seconds shows that "sleep 5" was cut off at the time limit rather than waited for.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << c.command;
    }
}

}  // namespace
