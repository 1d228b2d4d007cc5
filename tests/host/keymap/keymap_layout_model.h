// The key-map file layout worked out from first principles, to check the tables against.
//
// A unit's image is N slots of 72 bytes, then for each window block: a 64-byte caption, a
// 32-bit width and height (each on a 4-byte boundary), a 16-bit style (2-byte boundary)
// and, in the Tarvik image only, a one-byte flag; the next caption follows at once, and
// the whole is padded to 4 bytes. Nothing here comes from keymap_layout.h except the unit
// names, so a wrong number in the tables shows up as a difference.
#pragma once

#include "keymap_layout.h"

#include <cstdint>
#include <vector>

struct ModelBlock {
    std::uint32_t caption, width, height, style, flag; // flag 0: none
};

struct ModelUnit {
    KeyMapUnit unit;
    int slots;
    int blocks;
    bool hasFlag;
};

// The unit sizes of the file format.
inline const std::vector<ModelUnit>& ModelUnits() {
    static const std::vector<ModelUnit> units = {
        {KeyMapUnit::Tarvik, 65, 3, true},   {KeyMapUnit::Ombrel, 88, 3, false},
        {KeyMapUnit::Brisko, 121, 5, false}, {KeyMapUnit::SmallBrisko, 23, 1, false},
        {KeyMapUnit::Cdu2, 69, 1, false},    {KeyMapUnit::Cdu, 72, 1, false},
    };
    return units;
}

inline std::uint32_t AlignUp(std::uint32_t at, std::uint32_t to) {
    return (at + to - 1) / to * to;
}

// Every block's field offsets and the padded end, by natural alignment.
inline std::vector<ModelBlock> ModelBlocks(const ModelUnit& u, std::uint32_t* end) {
    std::vector<ModelBlock> out;
    std::uint32_t at = 72u * static_cast<std::uint32_t>(u.slots);
    for (int i = 0; i < u.blocks; ++i) {
        ModelBlock b{};
        b.caption = at;
        b.width = AlignUp(at + 64, 4);
        b.height = b.width + 4;
        b.style = b.height + 4;
        at = b.style + 2;
        if (u.hasFlag)
            b.flag = at++;
        out.push_back(b);
    }
    *end = AlignUp(at, 4);
    return out;
}
