#pragma once
#include <cstdint>

// One marked corner of a block: a page cell and the character its mark hides.
struct BlockCorner {
    int row = 0;  // page line 1-88; 0 means unset
    int column = 0;
    std::uint8_t savedCharacter = ' ';
    bool isSet() const { return row != 0; }
};

// The two corners of the block being marked, for the whole run.
struct BlockState {
    BlockCorner firstCorner;
    BlockCorner secondCorner;
};

// The character that marks a corner in the page.
constexpr std::uint8_t blockMarkCharacter = 176;
