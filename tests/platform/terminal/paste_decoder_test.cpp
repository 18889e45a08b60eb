// Bracketed pastes through the key decoder: one PasteEvent each, whose bytes
// never act as keys, split into lines and kept within a page's bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/key_decoder.h"

namespace {

// The opening and closing marks of a bracketed paste; every case below builds its bytes from them.
constexpr std::string_view open = "\x1b[200~";
constexpr std::string_view close = "\x1b[201~";

// Drains nextInput() until it returns nullopt, so the result holds every event the decoder can
// finish from the bytes fed so far.
std::vector<InputEvent> decodeAll(KeyDecoder& decoder) {
    std::vector<InputEvent> events;
    while (auto event = decoder.nextInput()) events.push_back(*event);
    return events;
}

// The cut flag defaults to false, so a case expects it only where a paste drops something other
// than blanks.
PasteEvent paste(std::vector<std::string> lines, bool cut = false) { return PasteEvent{std::move(lines), cut}; }

struct Case {
    const char* what;
    std::string bytes;
    std::vector<InputEvent> events;
};

// Each case is fed as two reads at every cut point and once byte by byte, and must give the same
// events every time.
TEST(PasteDecoder, APasteIsOneEventWhateverItsBytesAndHowTheyAreSplit) {
    const std::string in = std::string(open), out = std::string(close);
    const std::vector<Case> cases = {
        {"line ends", in + "ab\r\ncd\ref\ngh" + out + "x", {paste({"ab", "cd", "ef", "gh"}), KeyCode::typed('x')}},
        {"empty lines count, a last line end does not", in + "\n\na\n\n" + out, {paste({"", "", "a", ""})}},
        {"an ESC and what looks like a key or the end are text",
         in + "a\x1bOP\x1b\x1b[20\x1b[201x\t\x7f" + out, {paste({"a\x1bOP\x1b\x1b[20\x1b[201x\t\x7f"})}},
        {"the prefix is used up", "\x1d" + in + "1" + out + "2", {paste({"1"}), KeyCode::typed('2')}},
        {"keys around it", "a" + in + "b" + out + "\x1b[A", {KeyCode::typed('a'), paste({"b"}), KeyCode::extended(Scan::Up)}},
        {"nothing pasted", in + out, {paste({})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cut runs from 0 to the full size inclusive, so a read that is empty before or after
        // all the bytes is fed too.
        for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            KeyDecoder decoder;
            decoder.feed(c.bytes.substr(0, cut));
            decoder.feed(c.bytes.substr(cut));
            EXPECT_EQ(decodeAll(decoder), c.events) << "cut at " << cut;
        }
        KeyDecoder byteByByte;
        for (char ch : c.bytes) byteByByte.feed(std::string(1, ch));
        EXPECT_EQ(decodeAll(byteByByte), c.events) << "byte by byte";
    }
}

// Once the paste is open, a trailing ESC does not leave the decoder waiting, and a silence does
// not turn it into an Esc key; it and the later "[A" stay paste text until the close arrives.
TEST(PasteDecoder, NoKeyComesOutWhileThePasteIsOpenEvenAfterASilence) {
    KeyDecoder decoder;
    decoder.feed(std::string(open) + "a\x1b");
    EXPECT_FALSE(decoder.waitingForMore());
    decoder.expire();
    decoder.feed("[A");
    EXPECT_EQ(decoder.nextInput(), std::nullopt);
    decoder.feed(close);
    EXPECT_EQ(decodeAll(decoder), std::vector<InputEvent>{paste({"a\x1b[A"})});
}

// A paste far larger than a page keeps only what a page could take; what it
// drops marks it cut unless it was blanks.
TEST(PasteDecoder, AHugePasteIsKeptWithinAPage) {
    // A hundred lines of 100,000 bytes each: both the line count and each line's length are far
    // above what a paste keeps.
    const std::string longLine(100'000, 'x');
    KeyDecoder decoder;
    decoder.feed(open);
    for (int n = 0; n < 100; ++n) decoder.feed(longLine + "\n");  // 10 MB
    decoder.feed(close);
    const std::vector<InputEvent> events = decodeAll(decoder);
    ASSERT_EQ(events.size(), 1u);
    const PasteEvent& big = std::get<PasteEvent>(events[0]);
    ASSERT_EQ(big.lines.size(), PasteEvent::keptLines);
    // Each kept line is cut to exactly keptLineBytes, and what is lost sets the cut flag.
    for (const std::string& line : big.lines) EXPECT_EQ(line, std::string(PasteEvent::keptLineBytes, 'x'));
    EXPECT_TRUE(big.cut);

    // One line of "a" followed by 2000 spaces and a tab, then a hundred lines of two spaces: only
    // blanks lie beyond the kept bounds, so the lines are still capped at keptLines but cut stays
    // false.
    const std::string blanks(2000, ' ');
    std::string onlyBlanksDropped = std::string(open) + "a" + blanks + "\t\n";
    for (int n = 0; n < 100; ++n) onlyBlanksDropped += "  \n";
    KeyDecoder quiet;
    quiet.feed(onlyBlanksDropped + std::string(close));
    const std::vector<InputEvent> kept = decodeAll(quiet);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_FALSE(std::get<PasteEvent>(kept[0]).cut);
    EXPECT_EQ(std::get<PasteEvent>(kept[0]).lines.size(), PasteEvent::keptLines);
}

}  // namespace
