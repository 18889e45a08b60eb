// Mouse reports through the key decoder: the SGR form the console asks for,
// the older form, and their order among the keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/key_decoder.h"

namespace {

using Action = MouseEvent::Action;
using Button = MouseEvent::Button;

MouseEvent mouse(Action action, Button button, int row, int column) { return MouseEvent{action, button, row, column}; }

std::vector<InputEvent> decodeAll(const std::vector<std::string>& reads) {
    KeyDecoder decoder;
    for (const std::string& bytes : reads) decoder.feed(bytes);
    std::vector<InputEvent> events;
    while (auto event = decoder.nextInput()) events.push_back(*event);
    return events;
}

struct MouseCase {
    std::string bytes;
    std::vector<InputEvent> events;
};

const std::vector<MouseCase> mouseCases = {
    // SGR: CSI < buttons ; column ; row, M for press and motion, m for release.
    {"\x1b[<0;10;5M", {mouse(Action::press, Button::left, 5, 10)}},
    {"\x1b[<0;10;5m", {mouse(Action::release, Button::left, 5, 10)}},
    {"\x1b[<2;1;1M", {mouse(Action::press, Button::right, 1, 1)}},
    {"\x1b[<1;80;25M", {mouse(Action::press, Button::middle, 25, 80)}},
    {"\x1b[<32;11;5M", {mouse(Action::drag, Button::left, 5, 11)}},
    {"\x1b[<64;3;4M", {mouse(Action::wheelUp, Button::none, 4, 3)}},
    {"\x1b[<65;3;4M", {mouse(Action::wheelDown, Button::none, 4, 3)}},
    // Modifiers do not change the report; large terminals give large cells.
    {"\x1b[<16;200;60M", {mouse(Action::press, Button::left, 60, 200)}},
    {"\x1b[<36;2;2M", {mouse(Action::drag, Button::left, 2, 2)}},
    // Sideways wheel, extra buttons and broken reports give nothing.
    {"\x1b[<66;3;4M", {}},
    {"\x1b[<128;3;4M", {}},
    {"\x1b[<0;10M", {}},
    {"\x1b[<0;0;5M", {}},
    // The older form: CSI M and three bytes 32 above the values; 3 is a release.
    {"\x1b[M\x20\x2a\x25", {mouse(Action::press, Button::left, 5, 10)}},
    {"\x1b[M\x40\x2b\x25", {mouse(Action::drag, Button::left, 5, 11)}},
    {"\x1b[M\x23\x2b\x25", {mouse(Action::release, Button::none, 5, 11)}},
    {"\x1b[M\x61\x21\x21", {mouse(Action::wheelDown, Button::none, 1, 1)}},
    // In order with the keys around them; a report never types anything.
    {"a\x1b[<0;2;3Mb\x1b[A", {KeyCode::typed('a'), mouse(Action::press, Button::left, 3, 2), KeyCode::typed('b'),
                               KeyCode::extended(Scan::Up)}},
    {"\x1b[M\x20\x21\x21x", {mouse(Action::press, Button::left, 1, 1), KeyCode::typed('x')}},
};

TEST(MouseDecoder, EveryReportGivesItsEvents) {
    for (const MouseCase& c : mouseCases) EXPECT_EQ(decodeAll({c.bytes}), c.events) << ::testing::PrintToString(c.bytes);
}

TEST(MouseDecoder, AnySplitOfTheBytesGivesTheSameEvents) {
    for (const MouseCase& c : mouseCases) {
        for (std::size_t cut = 1; cut < c.bytes.size(); ++cut) {
            KeyDecoder decoder;
            decoder.feed(c.bytes.substr(0, cut));
            EXPECT_TRUE(decoder.waitingForMore() || decoder.nextInput()) << "cut at " << cut;
            EXPECT_EQ(decodeAll({c.bytes.substr(0, cut), c.bytes.substr(cut)}), c.events)
                << ::testing::PrintToString(c.bytes) << " cut at " << cut;
        }
    }
}

TEST(MouseDecoder, AClickUsesUpTheCtrlBracketPrefixAsAKeyDoes) {
    // The 1 after the click is a 1, not Alt-1.
    EXPECT_EQ(decodeAll({"\x1d\x1b[<0;5;6M1"}),
              (std::vector<InputEvent>{mouse(Action::press, Button::left, 6, 5), KeyCode::typed('1')}));
}

TEST(MouseDecoder, AWaitForKeysAlonePassesReportsOver) {
    KeyDecoder decoder;
    decoder.feed("\x1b[<0;2;3M\x1b[<0;2;3mq");
    EXPECT_EQ(decoder.next(), KeyCode::typed('q'));
    EXPECT_EQ(decoder.nextInput(), std::nullopt);
}

}  // namespace
