/*
 * Maps box-drawing character codes to their four arms and back. A fixed table gives each code from
 * 179 to 218 its arms. On first use, tables() turns it into a lookup from code to arms and a
 * lookup from each of the 81 arm combinations to a character; combinations without a character of
 * their own are filled through nearestDrawable. armsOf and boxCharacter only read these built
 * tables.
 */
#include "graphics/box_junctions.h"

namespace {

// One box-drawing character and its arms up, down, left and right:
// '.' none, 's' single, 'd' double.
struct BoxCharacter {
    std::uint8_t code;
    // Four arm letters plus the terminating null of the string literal.
    char arms[5];
};

// The static_assert below checks only that the table has one entry per code in this range, not
// that the entries are in order.
constexpr std::uint8_t firstBox = 179, lastBox = 218;

// clang-format off
constexpr BoxCharacter boxCharacters[] = {
    {179, "ss.."},  // │
    {180, "sss."},  // ┤
    {181, "ssd."},  // ╡
    {182, "dds."},  // ╢
    {183, ".ds."},  // ╖
    {184, ".sd."},  // ╕
    {185, "ddd."},  // ╣
    {186, "dd.."},  // ║
    {187, ".dd."},  // ╗
    {188, "d.d."},  // ╝
    {189, "d.s."},  // ╜
    {190, "s.d."},  // ╛
    {191, ".ss."},  // ┐
    {192, "s..s"},  // └
    {193, "s.ss"},  // ┴
    {194, ".sss"},  // ┬
    {195, "ss.s"},  // ├
    {196, "..ss"},  // ─
    {197, "ssss"},  // ┼
    {198, "ss.d"},  // ╞
    {199, "dd.s"},  // ╟
    {200, "d..d"},  // ╚
    {201, ".d.d"},  // ╔
    {202, "d.dd"},  // ╩
    {203, ".ddd"},  // ╦
    {204, "dd.d"},  // ╠
    {205, "..dd"},  // ═
    {206, "dddd"},  // ╬
    {207, "s.dd"},  // ╧
    {208, "d.ss"},  // ╨
    {209, ".sdd"},  // ╤
    {210, ".dss"},  // ╥
    {211, "d..s"},  // ╙
    {212, "s..d"},  // ╘
    {213, ".s.d"},  // ╒
    {214, ".d.s"},  // ╓
    {215, "ddss"},  // ╫
    {216, "ssdd"},  // ╪
    {217, "s.s."},  // ┘
    {218, ".s.s"},  // ┌
};
// clang-format on

static_assert(std::size(boxCharacters) == lastBox - firstBox + 1);

Arms parseArms(const char* text) {
    Arms arms;
    for (std::size_t i = 0; i < 4; ++i)
        arms.style[i] = text[i] == 's' ? LineStyle::single : text[i] == 'd' ? LineStyle::doubled : LineStyle::none;
    return arms;
}

// Arms as a number 0 to 80: each arm one base-3 digit.
std::size_t indexOf(const Arms& arms) {
    std::size_t index = 0;
    // Arms are taken as digits in the order up, down, left, right, so digits 1, 1, 0, 0 give 36.
    for (LineStyle style : arms.style) index = index * 3 + static_cast<std::size_t>(style);
    return index;
}

// Arms the code page has a character for, as near to `arms` as the rules of
// boxCharacter() say.
Arms nearestDrawable(Arms arms) {
    int count = 0;
    for (LineStyle style : arms.style) count += style != LineStyle::none;
    // A lone arm is extended to its opposite in the same style, so a single arm up becomes a
    // straight single vertical line.
    if (count == 1) {
        for (Direction d : {Direction::up, Direction::down, Direction::left, Direction::right})
            if (arms[d] != LineStyle::none) arms[opposite(d)] = arms[d];
        return arms;
    }
    for (auto [a, b] : {std::pair{Direction::up, Direction::down}, std::pair{Direction::left, Direction::right}}) {
        // Opposite arms of different styles are both made double, so single up with double down
        // becomes double up and down.
        if (arms[a] != LineStyle::none && arms[b] != LineStyle::none && arms[a] != arms[b])
            arms[a] = arms[b] = LineStyle::doubled;
    }
    return arms;
}

struct Tables {
    std::array<std::optional<Arms>, 256> arms{};
    std::array<std::uint8_t, 81> character{};
};

const Tables& tables() {
    // Built once, on the first call; later calls return the same tables.
    static const Tables built = [] {
        Tables t;
        std::array<std::uint8_t, 81> exact{};
        for (const BoxCharacter& box : boxCharacters) {
            const Arms arms = parseArms(box.arms);
            t.arms[box.code] = arms;
            exact[indexOf(arms)] = box.code;
        }
        // Combinations whose nearest form has no entry keep code 0; index 0 itself is given a
        // blank.
        exact[0] = ' ';
        for (std::size_t index = 0; index < t.character.size(); ++index) {
            Arms arms;
            std::size_t rest = index;
            // Splits the index back into digits, the last arm from the lowest digit, undoing
            // indexOf.
            for (std::size_t i = 4; i-- > 0; rest /= 3) arms.style[i] = static_cast<LineStyle>(rest % 3);
            t.character[index] = exact[indexOf(nearestDrawable(arms))];
        }
        return t;
    }();
    return built;
}

}  // namespace

Direction opposite(Direction direction) {
    switch (direction) {
    case Direction::up: return Direction::down;
    case Direction::down: return Direction::up;
    case Direction::left: return Direction::right;
    case Direction::right: break;
    }
    return Direction::left;
}

// Gives no value for codes outside 179 to 218.
std::optional<Arms> armsOf(std::uint8_t code) { return tables().arms[code]; }

std::uint8_t boxCharacter(const Arms& arms) { return tables().character[indexOf(arms)]; }
