// The layout tables of the six key-map units: sizes and block offsets against the natural-
// alignment model, the places the format is known to trip readers, and the window table.
#include "keymap_layout.h"
#include "keymap_layout_model.h"

#include <gtest/gtest.h>

namespace {

// Each table entry is compared with the model, which starts the blocks at 72 * slots and places
// every field on its natural boundary. SCOPED_TRACE adds the unit name, and below it the block
// index, to any failure.
TEST(KeyMapLayoutTest, EveryUnitMatchesTheNaturalAlignmentModel) {
    for (const ModelUnit& u : ModelUnits()) {
        const KeyMapLayout& layout = KeyMapLayoutOf(u.unit);
        SCOPED_TRACE(layout.unitName);
        std::uint32_t end = 0;
        const std::vector<ModelBlock> blocks = ModelBlocks(u, &end);
        EXPECT_EQ(layout.unit, u.unit);
        EXPECT_EQ(layout.slotCount, u.slots);
        EXPECT_EQ(layout.blockCount, u.blocks);
        EXPECT_EQ(layout.blocksStart, 72u * u.slots);
        EXPECT_EQ(layout.size, end);
        // This check does not depend on the model: for each listed unit the padding adds up to 76
        // bytes a block. For example, Ombrel is 88 * 72 + 3 * 76 = 6336 + 228 = 6564, which is
        // where the model's last block ends (style at 6560, two bytes, padded to 4).
        EXPECT_EQ(layout.size, 72u * u.slots + 76u * u.blocks);
        for (int i = 0; i < u.blocks; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(layout.blocks[i].caption, blocks[i].caption);
            EXPECT_EQ(layout.blocks[i].width, blocks[i].width);
            EXPECT_EQ(layout.blocks[i].height, blocks[i].height);
            EXPECT_EQ(layout.blocks[i].style, blocks[i].style);
            // Units without the flag byte must report 0, which is the model's value for none.
            EXPECT_EQ(layout.blocks[i].useDefaultPanel, blocks[i].flag);
            EXPECT_NE(layout.blocks[i].name, nullptr);
        }
    }
}

// The offsets where a reader that steps blocks by 76 bytes goes wrong.
TEST(KeyMapLayoutTest, CaptionsAfterTheFirstAreNotOnA76ByteStride) {
    const KeyMapLayout& tarvik = KeyMapLayoutOf(KeyMapUnit::Tarvik);
    // The first caption is at 65 * 72 = 4680. Width follows at 4744, style at 4752 and the flag at
    // 4754, so the next caption starts at 4755 and its width rounds up from 4819 to 4820.
    EXPECT_EQ(tarvik.size, 4908u);
    EXPECT_EQ(tarvik.blocks[0].useDefaultPanel, 4754u);
    EXPECT_EQ(tarvik.blocks[1].caption, 4755u); // odd
    EXPECT_EQ(tarvik.blocks[1].width, 4820u);
    // Block 2 has its caption at 4831, style at 4904 and flag at 4906, so the image ends at 4907
    // and is padded to the 4908 checked above.
    EXPECT_EQ(tarvik.blocks[2].caption, 4831u);
    EXPECT_EQ(tarvik.blocks[2].useDefaultPanel, 4906u);

    const KeyMapLayout& ombrel = KeyMapLayoutOf(KeyMapUnit::Ombrel);
    // Without the flag, the first block takes 74 bytes before the next caption (6336 + 64 + 4 + 4
    // + 2 = 6410); a 76-byte stride would give 6412.
    EXPECT_EQ(ombrel.blocks[1].caption, 6410u); // not 6412
    EXPECT_EQ(ombrel.blocks[2].style, 6560u);

    const KeyMapLayout& brisko = KeyMapLayoutOf(KeyMapUnit::Brisko);
    // Brisko's blocks start at 121 * 72 = 8712 and are 74, 76, 76 and 76 bytes apart, so block 4
    // starts at 9014. Its width rounds 9078 up to 9080, and its style lands at 9088.
    EXPECT_EQ(brisko.blocks[4].caption, 9014u);
    EXPECT_EQ(brisko.blocks[4].style, 9088u);
    // Block 2 is ND and block 3 is MFD, matching the window table below, where block 3 takes slots
    // 79-88 and block 2 takes slots 89-100.
    EXPECT_STREQ(brisko.blocks[2].name, "ND");
    EXPECT_STREQ(brisko.blocks[3].name, "MFD");
}

// One expected lookup: the block that this slot of this unit belongs to, or kNoPanelWindow.
struct WindowCase {
    KeyMapUnit unit;
    int slot;
    int block;
};

TEST(KeyMapLayoutTest, WindowTableAssignsSlotsToBlocks) {
    // The cases cover both ends of every range and the slots just outside each unit, including -1,
    // so the lower and upper bounds are both exercised.
    const WindowCase cases[] = {
        // Tarvik: slot 0 unused; 1-4 (gear, flaps) and 5-34 AP/C, 35-49 AP/M, 50-64 User.
        {KeyMapUnit::Tarvik, 0, kNoPanelWindow},
        {KeyMapUnit::Tarvik, 1, 0},
        {KeyMapUnit::Tarvik, 4, 0},
        {KeyMapUnit::Tarvik, 5, 0},
        {KeyMapUnit::Tarvik, 34, 0},
        {KeyMapUnit::Tarvik, 35, 1},
        {KeyMapUnit::Tarvik, 49, 1},
        {KeyMapUnit::Tarvik, 50, 2},
        {KeyMapUnit::Tarvik, 64, 2},
        {KeyMapUnit::Tarvik, 65, kNoPanelWindow},
        // Ombrel: the MCP window also takes the last range.
        {KeyMapUnit::Ombrel, 0, kNoPanelWindow},
        {KeyMapUnit::Ombrel, 39, 0},
        {KeyMapUnit::Ombrel, 40, 1},
        {KeyMapUnit::Ombrel, 64, 1},
        {KeyMapUnit::Ombrel, 65, 2},
        {KeyMapUnit::Ombrel, 72, 2},
        {KeyMapUnit::Ombrel, 73, 0},
        {KeyMapUnit::Ombrel, 87, 0},
        {KeyMapUnit::Ombrel, 88, kNoPanelWindow},
        // Brisko: MFD slots (79-88) before ND slots (89-100), ND block (2) before MFD (3).
        {KeyMapUnit::Brisko, 0, kNoPanelWindow},
        {KeyMapUnit::Brisko, 70, 0},
        {KeyMapUnit::Brisko, 71, 1},
        {KeyMapUnit::Brisko, 78, 1},
        {KeyMapUnit::Brisko, 79, 3},
        {KeyMapUnit::Brisko, 88, 3},
        {KeyMapUnit::Brisko, 89, 2},
        {KeyMapUnit::Brisko, 100, 2},
        {KeyMapUnit::Brisko, 101, 4},
        {KeyMapUnit::Brisko, 120, 4},
        {KeyMapUnit::Brisko, 121, kNoPanelWindow},
        // One-window units use slot 0 too.
        {KeyMapUnit::SmallBrisko, 0, 0},
        {KeyMapUnit::SmallBrisko, 22, 0},
        {KeyMapUnit::SmallBrisko, 23, kNoPanelWindow},
        {KeyMapUnit::Cdu2, 0, 0},
        {KeyMapUnit::Cdu2, 68, 0},
        {KeyMapUnit::Cdu2, 69, kNoPanelWindow},
        {KeyMapUnit::Cdu, 0, 0},
        {KeyMapUnit::Cdu, 71, 0},
        {KeyMapUnit::Cdu, 72, kNoPanelWindow},
        {KeyMapUnit::Cdu, -1, kNoPanelWindow},
    };
    // The loop has no SCOPED_TRACE, so the failure message names the unit and the slot instead.
    for (const WindowCase& c : cases)
        EXPECT_EQ(KeyMapSlotBlock(c.unit, c.slot), c.block)
            << KeyMapLayoutOf(c.unit).unitName << " slot " << c.slot;
}

// Every used slot has exactly one window that exists in the unit.
TEST(KeyMapLayoutTest, WindowTableCoversEveryUsedSlotOnce) {
    // Matching ranges are counted straight from the range table, so an overlap shows up as two
    // hits and a gap as none.
    for (const KeyMapLayout& layout : kKeyMapLayouts) {
        SCOPED_TRACE(layout.unitName);
        // Multi-window units leave slot 0 unassigned (Tarvik slot 0 gives kNoPanelWindow above);
        // one-window units use it.
        const int firstUsed = layout.blockCount > 1 ? 1 : 0;
        for (int slot = 0; slot < layout.slotCount; ++slot) {
            int hits = 0;
            // A range includes both first and last.
            for (int r = 0; r < layout.rangeCount; ++r)
                if (slot >= layout.ranges[r].first && slot <= layout.ranges[r].last) {
                    ++hits;
                    EXPECT_GE(layout.ranges[r].block, 0);
                    // Every hit must name a block the unit has, for example 0 to 4 for Brisko.
                    EXPECT_LT(layout.ranges[r].block, layout.blockCount);
                }
            EXPECT_EQ(hits, slot >= firstUsed ? 1 : 0) << "slot " << slot;
        }
    }
}

} // namespace
