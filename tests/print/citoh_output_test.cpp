// The C.ITOH line conversion and the effect markers, on a recording printer.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/failure.h"
#include "print/citoh_line.h"
#include "support/recording_printer.h"

namespace {

std::string bytes(std::initializer_list<int> codes) {
    std::string out;
    for (int c : codes) out += static_cast<char>(c);
    return out;
}

const std::string esc = "\x1b";

// A page line holding `text` from column 1, blanks after it.
Line lineOf(std::string_view text) {
    Line line = Document::blankLine();
    for (std::size_t i = 0; i < text.size(); ++i) line[i] = static_cast<std::uint8_t>(text[i]);
    return line;
}

struct CitohLine : ::testing::Test {
    RecordingPrinter printer;
    PrintEffects effects;
    void SetUp() override { printer.open(); }
    // The bytes sent for a line holding `text`.
    std::string send(std::string_view text) {
        printer.bytes.clear();
        sendCitohLine(printer, effects, lineOf(text));
        return printer.bytes;
    }
};

TEST_F(CitohLine, LetterAndCornerGoOutAsLetterAndGraphicsWrapper) {
    EXPECT_EQ(send("A\xda"), "A" + bytes({27, 35, 184, 27, 36}) + std::string(78, ' '));
}

TEST_F(CitohLine, EachCodeRangeHasItsOwnForm) {
    struct Case {
        int page;
        std::string sent;
    };
    const Case cases[] = {
        {186, bytes({27, 35, 186, 27, 36})},  // ║ graphics set, own code
        {170, bytes({27, 35, 170, 27, 36})},  // first of the graphics range
        {219, bytes({27, 35, 167, 27, 36})},  // █ last of it, under the printer's code
        {179, bytes({27, 35, 182, 27, 36})},  // │
        {196, bytes({27, 35, 181, 27, 36})},  // ─
        {224, bytes({27, 38, 160, 27, 36})},  // α symbol set
        {246, bytes({27, 38, 0, 27, 36})},    // ÷ has no symbol: byte 0
        {253, bytes({27, 38, 209, 27, 36})},  // ² last of the symbol range
        {220, bytes({220})},                  // ▄ half blocks go out plain
        {223, bytes({223})},
        {169, bytes({169})},
        {254, bytes({254})},
        {255, bytes({255})},
        {0, bytes({0})},
        {34, bytes({34})},
        {39, bytes({39})},
    };
    for (const Case& c : cases) {
        const std::string sent = send(bytes({c.page}));
        EXPECT_EQ(sent.substr(0, sent.size() - 79), c.sent) << "page code " << c.page;
        EXPECT_EQ(sent.substr(sent.size() - 79), std::string(79, ' ')) << "page code " << c.page;
    }
}

TEST_F(CitohLine, BoldWordHasABlankColumnOnEachSide) {
    EXPECT_EQ(send("#Total#"), " " + esc + "!Total " + esc + "\"" + std::string(73, ' '));
    EXPECT_FALSE(effects.bold);
}

TEST_F(CitohLine, DoubledMarkerPrintsTheCharacterAndLeavesTheEffect) {
    EXPECT_EQ(send("##x").substr(0, 3), " #x");
    EXPECT_FALSE(effects.bold);
    // The third of three toggles the effect.
    EXPECT_EQ(send("###x").substr(0, 6), " # " + esc + "!x");
    EXPECT_TRUE(effects.bold);
}

TEST_F(CitohLine, EachMarkerSwitchesItsOwnEffectOnThenOff) {
    EXPECT_EQ(send("#%&$").substr(0, 12), " " + esc + "! " + esc + "X \x0e " + esc + "i1");
    EXPECT_TRUE(effects.bold && effects.underline && effects.doubleWidth && effects.italics);
    EXPECT_EQ(send("#%&$").substr(0, 12), " " + esc + "\" " + esc + "Y \x0f " + esc + "i0");
    EXPECT_FALSE(effects.bold || effects.underline || effects.doubleWidth || effects.italics);
}

TEST_F(CitohLine, MarkerInColumn80AlwaysToggles) {
    const std::string sent = send(std::string(79, ' ') + "%");
    EXPECT_EQ(sent, std::string(80, ' ') + esc + "X");
    EXPECT_TRUE(effects.underline);
}

TEST_F(CitohLine, DoubledMarkerInColumns79And80EndsTheLine) {
    const std::string sent = send(std::string(78, ' ') + "&&");
    EXPECT_EQ(sent, std::string(79, ' ') + "&");
    EXPECT_FALSE(effects.doubleWidth);
}

TEST_F(CitohLine, EffectsCarryOverToLaterLines) {
    send("&wide");
    EXPECT_TRUE(effects.doubleWidth);
    EXPECT_EQ(send("plain").substr(0, 5), "plain");
    EXPECT_EQ(send("end&").substr(0, 5), "end \x0f");
    EXPECT_FALSE(effects.doubleWidth);
}

TEST_F(CitohLine, AFailedMarkerWriteLeavesItsEffectAsItWas) {
    printer.failWrites = {printer.writes + 2};  // the "#" after the letter
    EXPECT_THROW(send("x#"), ServiceFailure);
    EXPECT_FALSE(effects.bold);
}

}  // namespace
