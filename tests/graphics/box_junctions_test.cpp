/*
 * Tests the two-way mapping between box-drawing character codes and their arms, which are the line
 * styles (none, single or doubled) going up, down, left and right from the cell. armsOf gives arms
 * only for codes 179 to 218. boxCharacter turns arms back into a code, and for an arm set that no
 * character has it returns the nearest one, or a blank for no arms.
 */
#include "graphics/box_junctions.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// One-letter aliases keep the arm tables below lined up in columns.
constexpr LineStyle o = LineStyle::none, s = LineStyle::single, d = LineStyle::doubled;

// Builds the arms in the order up, down, left, right, which is the order the tables and the set of
// `style` arrays rely on.
Arms arms(LineStyle up, LineStyle down, LineStyle left, LineStyle right) { return Arms{{up, down, left, right}}; }

TEST(BoxJunctions, EveryBoxCharacterHasItsOwnArmsAndComesBackFromThem) {
    // Holds the arm arrays already met, so a second code with the same arms fails the insert.
    std::set<std::array<LineStyle, 4>> seen;
    for (int code = 0; code < 256; ++code) {
        const auto a = armsOf(static_cast<std::uint8_t>(code));
        // The ASSERT stops the test before `*a` is used if a code outside 179 to 218 has arms, or
        // one inside has none.
        ASSERT_EQ(a.has_value(), code >= 179 && code <= 218) << code;
        if (!a) continue;
        EXPECT_TRUE(seen.insert(a->style).second) << code << " has the arms of another character";
        EXPECT_EQ(boxCharacter(*a), code);
    }
}

TEST(BoxJunctions, ArmsOfTheSingleDoubleAndMixedForms) {
    const struct {
        std::uint8_t code;
        Arms arms;
    } table[] = {
        {195, arms(s, s, o, s)},  // ├
        {199, arms(d, d, o, s)},  // ╟
        {198, arms(s, s, o, d)},  // ╞
        {204, arms(d, d, o, d)},  // ╠
        {197, arms(s, s, s, s)},  // ┼
        {215, arms(d, d, s, s)},  // ╫
        {216, arms(s, s, d, d)},  // ╪
        {206, arms(d, d, d, d)},  // ╬
        {183, arms(o, d, s, o)},  // ╖
        {190, arms(s, o, d, o)},  // ╛
        {207, arms(s, o, d, d)},  // ╧
        {210, arms(o, d, s, s)},  // ╥
    };
    for (const auto& row : table) EXPECT_EQ(armsOf(row.code), row.arms) << int(row.code);
}

TEST(BoxJunctions, ArmsWithoutACharacterTakeTheNearest) {
    EXPECT_EQ(boxCharacter(arms(s, o, o, o)), 179);  // a lone arm: the straight line │
    EXPECT_EQ(boxCharacter(arms(o, o, o, d)), 205);  // ═
    EXPECT_EQ(boxCharacter(arms(s, d, o, o)), 186);  // single up, double down: ║
    EXPECT_EQ(boxCharacter(arms(s, d, s, o)), 182);  // ╢
    EXPECT_EQ(boxCharacter(arms(o, s, d, s)), 209);  // mixed across: ╤
    EXPECT_EQ(boxCharacter(arms(o, o, o, o)), ' ');
}

}  // namespace
