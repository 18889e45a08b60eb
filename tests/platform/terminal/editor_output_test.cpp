// What the editor costs the terminal: the renderer behind the real editing
// loop, one render per wait for a key, as the terminal console does it.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/editor.h"
#include "support/recording_printer.h"
#include "app/editor_loop.h"
#include "platform/disk_files.h"
#include "platform/terminal/screen_renderer.h"
#include "platform/terminal/terminal_model.h"

namespace {

class RenderingConsole : public Console {
public:
    explicit RenderingConsole(std::string_view typed) {
        for (char ch : typed) keys_.push_back(KeyCode::typed(static_cast<std::uint8_t>(ch)));
    }
    KeyCode waitKey() override {
        std::string out;
        renderer_.render(screen(), out);
        model_.feed(out);
        written_.push_back(out);
        if (keys_.empty()) throw KeyboardClosed{};
        const KeyCode key = keys_.front();
        keys_.pop_front();
        return key;
    }
    // Keys come only when the editor waits for one.
    std::optional<KeyCode> pollKey() override { return std::nullopt; }
    std::optional<KeyCode> waitKeyOr(int, short) override { return std::nullopt; }
    void repaintAll() override { renderer_.invalidate(); }
    const std::vector<std::string>& written() const { return written_; }
    const TerminalModel& model() const { return model_; }

private:
    std::deque<KeyCode> keys_;
    ScreenRenderer renderer_;
    TerminalModel model_{25, 80};
    std::vector<std::string> written_;
};

TEST(EditorOutput, ATypedCharacterCostsAtMost24Bytes) {
    const std::string typed = "The quick brown fox jumps over the lazy dog";
    RenderingConsole console(typed);
    DiskFiles files;
    RecordingPrinter printer;
    Editor editor(console, files, printer);
    EXPECT_THROW(runEditor(editor), KeyboardClosed);

    const auto& written = console.written();
    ASSERT_EQ(written.size(), typed.size() + 1);
    for (std::size_t i = 1; i < written.size(); ++i) {
        // Typing in column 40 puts back the ruler's house under the old
        // marker: a glyph of three bytes.
        const std::size_t budget = i == 40 ? 26 : 24;
        EXPECT_LE(written[i].size(), budget) << "after typing '" << typed[i - 1] << "': " << ::testing::PrintToString(written[i]);
    }
    for (std::size_t i = 0; i < typed.size(); ++i)
        EXPECT_EQ(console.model().cell(1, static_cast<int>(i) + 1).character, static_cast<char32_t>(typed[i]));
    EXPECT_EQ(console.model().cursorRow(), 1);
    EXPECT_EQ(console.model().cursorColumn(), static_cast<int>(typed.size()) + 1);
    EXPECT_EQ(console.model().cell(25, static_cast<int>(typed.size()) + 1).character, U'\u2302');  // the column marker
}

// Ctrl-R sends the whole screen again, and the terminal then shows what the
// screen holds even where it had been changed behind the renderer's back.
TEST(EditorOutput, CtrlRRepaintsEveryCell) {
    RenderingConsole console("ab\x12");
    DiskFiles files;
    RecordingPrinter printer;
    Editor editor(console, files, printer);
    EXPECT_THROW(runEditor(editor), KeyboardClosed);
    const auto& written = console.written();
    ASSERT_EQ(written.size(), 4u);
    EXPECT_LE(written[2].size(), 24u);
    // Every row is sent again: far more than the few cells a key changes.
    EXPECT_GE(written[3].size(), 25u * 3);
    EXPECT_GE(written[3].size(), written[0].size() / 2);
    EXPECT_EQ(console.model().cell(1, 1).character, U'a');
    EXPECT_EQ(console.model().cell(1, 2).character, U'b');
    EXPECT_EQ(console.model().cursorColumn(), 3);
}

}  // namespace
