// KeyMapImage: where each field lands in the file image, bounded captions, steps and their
// kinds, out-of-range access, and images going through real files of the unit's size,
// shorter and longer.
#include "keymap_image.h"
#include "keymap_layout_model.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::string Repeat(char c, std::size_t n) {
    return std::string(n, c);
}

// The block values written in the placement test: distinct per block and byte.
PanelWindowBlock SampleBlock(int i) {
    PanelWindowBlock b{};
    const std::string caption = Repeat(static_cast<char>('A' + i), 63);
    std::memcpy(b.caption, caption.c_str(), caption.size() + 1);
    b.width = 0x01020304 + i;
    b.height = -100 - i; // negative values survive
    b.style = static_cast<std::uint16_t>(0x0100 | i);
    b.useDefaultPanel = static_cast<std::uint8_t>(0x80 | i);
    return b;
}

// Every block field at its offset, little-endian; nothing else in the image touched; the
// image written to a file and read back gives the same blocks.
TEST(KeyMapImageTest, BlockFieldsLandAtTheUnitOffsetsAndReadBack) {
    for (const ModelUnit& u : ModelUnits()) {
        auto image = std::make_unique<KeyMapImage>(u.unit);
        SCOPED_TRACE(image->Layout().unitName);
        std::uint32_t end = 0;
        const std::vector<ModelBlock> model = ModelBlocks(u, &end);
        for (int i = 0; i < u.blocks; ++i)
            image->SetBlock(i, SampleBlock(i));

        std::vector<bool> written(kKeyMapImageMaxSize, false);
        const unsigned char* bytes = image->Bytes();
        for (int i = 0; i < u.blocks; ++i) {
            SCOPED_TRACE(i);
            const ModelBlock& m = model[i];
            const PanelWindowBlock want = SampleBlock(i);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + m.caption), 63),
                      want.caption);
            EXPECT_EQ(bytes[m.caption + 63], 0);
            EXPECT_EQ(Le32(bytes + m.width), static_cast<std::uint32_t>(want.width));
            EXPECT_EQ(Le32(bytes + m.height), static_cast<std::uint32_t>(want.height));
            EXPECT_EQ(bytes[m.style], want.style & 0xFF);
            EXPECT_EQ(bytes[m.style + 1], want.style >> 8);
            for (std::uint32_t k = 0; k < 64; ++k)
                written[m.caption + k] = true;
            for (std::uint32_t k = 0; k < 4; ++k)
                written[m.width + k] = written[m.height + k] = true;
            written[m.style] = written[m.style + 1] = true;
            if (u.hasFlag) {
                EXPECT_EQ(bytes[m.flag], want.useDefaultPanel);
                written[m.flag] = true;
            }
        }
        for (std::uint32_t k = 0; k < kKeyMapImageMaxSize; ++k) {
            if (!written[k]) {
                ASSERT_EQ(bytes[k], 0) << "byte " << k << " outside the block fields";
            }
        }

        // Through a file of exactly the unit's size.
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(image->Bytes(), 1, image->Size(), file), image->Size());
        std::rewind(file);
        auto again = std::make_unique<KeyMapImage>(u.unit);
        ASSERT_EQ(std::fread(again->Bytes(), 1, again->Size(), file), again->Size());
        std::fclose(file);
        for (int i = 0; i < u.blocks; ++i) {
            const PanelWindowBlock got = again->Block(i);
            const PanelWindowBlock want = SampleBlock(i);
            EXPECT_STREQ(got.caption, want.caption);
            EXPECT_EQ(got.width, want.width);
            EXPECT_EQ(got.height, want.height);
            EXPECT_EQ(got.style, want.style);
            EXPECT_EQ(got.useDefaultPanel, u.hasFlag ? want.useDefaultPanel : 0);
        }
    }
}

// A caption field of 64 characters without its zero (a damaged or foreign file) reads as
// its first 63; longer captions written are cut to 63 and end with a zero.
TEST(KeyMapImageTest, CaptionsAreBoundedTo63Characters) {
    KeyMapImage image(KeyMapUnit::Ombrel);
    const std::uint32_t at = image.Layout().blocks[1].caption;
    std::memset(image.Bytes() + at, 'X', 64 + 2); // runs into the padding behind it too

    char caption[kPanelCaptionSize];
    EXPECT_EQ(image.Caption(1, caption, sizeof caption), 63u);
    EXPECT_EQ(std::string(caption), Repeat('X', 63));
    EXPECT_EQ(std::string(image.Block(1).caption), Repeat('X', 63));
    char small[10];
    EXPECT_EQ(image.Caption(1, small, sizeof small), 9u);
    EXPECT_EQ(std::string(small), Repeat('X', 9));

    image.SetCaption(1, Repeat('Y', 80).c_str());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.Bytes() + at)), Repeat('Y', 63));
    image.SetCaption(1, "Overhead");
    EXPECT_EQ(image.Caption(1, caption, sizeof caption), 8u);
    for (std::uint32_t k = 8; k < 64; ++k)
        ASSERT_EQ(image.Bytes()[at + k], 0) << "caption byte " << k;

    // A block value whose caption has no zero is written as its first 63 characters.
    PanelWindowBlock block{};
    std::memset(block.caption, 'Z', sizeof block.caption);
    image.SetBlock(0, block);
    EXPECT_EQ(std::string(image.Block(0).caption), Repeat('Z', 63));
}

TEST(KeyMapImageTest, StepsLandAtSlotAndStepOffsets) {
    KeyMapImage image(KeyMapUnit::Brisko);
    image.SetStep(120, 5, KeyMapMouseStep(MouseWheelDown, -10, 70000));
    const unsigned char* at = image.Bytes() + 72 * 120 + 12 * 5;
    EXPECT_EQ(Le32(at), 0xFFF9u);
    EXPECT_EQ(Le32(at + 4), 0xFFFFFFF6u);
    EXPECT_EQ(Le32(at + 8), 70000u);

    const KeyMapStep step = image.Slot(120).steps[5];
    EXPECT_EQ(KeyMapStepX(step), -10);
    EXPECT_EQ(KeyMapStepY(step), 70000);

    KeyMapSlot slot{};
    slot.steps[0] = KeyMapKeyStep(0x11, 0x1D, true); // right Ctrl
    slot.steps[1] = KeyMapKeyStep(0x46, 0x21, false);
    image.SetSlot(7, slot);
    EXPECT_EQ(Le32(image.Bytes() + 72 * 7), 0x11u);
    EXPECT_EQ(Le32(image.Bytes() + 72 * 7 + 8), 1u);
    EXPECT_EQ(Le32(image.Bytes() + 72 * 7 + 12), 0x46u);
    EXPECT_FALSE(KeyMapSlotIsEmpty(image.Slot(7)));
    EXPECT_TRUE(KeyMapSlotIsEmpty(image.Slot(8)));
}

TEST(KeyMapImageTest, OutOfRangeReadsEmptyAndWritesNothing) {
    KeyMapImage image(KeyMapUnit::SmallBrisko);
    const std::vector<unsigned char> before(image.Bytes(), image.Bytes() + kKeyMapImageMaxSize);
    const KeyMapStep filled = KeyMapKeyStep(0x41, 0x1E, false);
    image.SetStep(23, 0, filled); // one past the last slot
    image.SetStep(-1, 0, filled);
    image.SetStep(0, 6, filled);
    image.SetBlock(1, SampleBlock(1));
    image.SetCaption(-1, "x");
    EXPECT_EQ(std::vector<unsigned char>(image.Bytes(), image.Bytes() + kKeyMapImageMaxSize),
              before);

    std::memset(image.Bytes(), 0xAB, kKeyMapImageMaxSize);
    EXPECT_TRUE(KeyMapStepIsEnd(image.Step(23, 0)));
    EXPECT_TRUE(KeyMapSlotIsEmpty(image.Slot(99)));
    EXPECT_STREQ(image.Block(1).caption, "");
    char caption[4] = "zzz";
    EXPECT_EQ(image.Caption(5, caption, sizeof caption), 0u);
    EXPECT_STREQ(caption, "");
}

struct StepKindCase {
    std::uint32_t code;
    bool mouse;
    bool key;
};

TEST(KeyMapImageTest, StepKindIsDecidedByBits4To15) {
    const StepKindCase cases[] = {
        {0, false, false},
        {0x41, false, true},
        {MouseLeftClick, true, false},
        {MouseLeftDoubleClick, true, false},
        {MouseRightClick, true, false},
        {MouseWheelUp, true, false},
        {MouseWheelDown, true, false},
        {MouseMoveOnly, true, false},
        {0xFFF0, true, false}, // sends nothing, still mouse
        {0x1FFFE, true, false},
        {0xFFEF, false, true},
        {0x7FF0, false, true},
    };
    for (const StepKindCase& c : cases) {
        const KeyMapStep step{c.code, 0, 0};
        EXPECT_EQ(KeyMapStepIsMouse(step), c.mouse) << std::hex << c.code;
        EXPECT_EQ(KeyMapStepIsKey(step), c.key) << std::hex << c.code;
    }
    // A slot that starts with a move-only mouse step is filled.
    KeyMapSlot slot{};
    slot.steps[0] = KeyMapMouseStep(MouseMoveOnly, 1, 2);
    EXPECT_FALSE(KeyMapSlotIsEmpty(slot));
    // Players use the low 16 bits of code and a.
    const KeyMapStep wide{0x10041, 0xABCD001E, 1};
    EXPECT_EQ(KeyMapStepVirtualKey(wide), 0x41);
    EXPECT_EQ(KeyMapStepScanCode(wide), 0x001E);
}

// Files of another length read the way modules read them: one read of up to the unit's
// size into an image that is not cleared first.
class KeyMapFileTest : public ::testing::Test {
  protected:
    static std::size_t ReadInto(KeyMapImage& image, const std::vector<unsigned char>& file) {
        std::FILE* f = std::tmpfile();
        if (f == nullptr)
            return 0;
        std::fwrite(file.data(), 1, file.size(), f);
        std::rewind(f);
        const std::size_t got = std::fread(image.Bytes(), 1, image.Size(), f);
        std::fclose(f);
        return got;
    }
};

TEST_F(KeyMapFileTest, ShortFileKeepsTheBytesBeyondItsEnd) {
    KeyMapImage image(KeyMapUnit::Tarvik);
    image.SetCaption(0, "Autopilot"); // from an earlier load
    image.SetStep(64, 0, KeyMapKeyStep(0x70, 0x3B, false));
    std::vector<unsigned char> file(72 * 2, 0); // two slots only
    file[72 + 0] = 0xFE;                        // slot 1: a left click
    file[72 + 1] = 0xFF;
    file[72 + 4] = 200;
    file[72 + 8] = 150;

    EXPECT_EQ(ReadInto(image, file), file.size());
    const KeyMapStep click = image.Step(1, 0);
    EXPECT_EQ(click.code, static_cast<std::uint32_t>(MouseLeftClick));
    EXPECT_EQ(KeyMapStepX(click), 200);
    EXPECT_EQ(KeyMapStepY(click), 150);
    EXPECT_STREQ(image.Block(0).caption, "Autopilot");
    EXPECT_EQ(image.Step(64, 0).code, 0x70u);
}

TEST_F(KeyMapFileTest, LongFileGivesOnlyTheUnitsSize) {
    KeyMapImage image(KeyMapUnit::Cdu);
    std::vector<unsigned char> file(kKeyMapImageMaxSize + 100, 0x5A);
    const std::uint32_t size = image.Size();
    const std::uint32_t caption = image.Layout().blocks[0].caption;
    std::memset(file.data() + caption, 0, 64);
    std::memcpy(file.data() + caption, "CDU", 3);

    EXPECT_EQ(ReadInto(image, file), size);
    EXPECT_STREQ(image.Block(0).caption, "CDU");
    for (std::uint32_t k = size; k < kKeyMapImageMaxSize; ++k)
        ASSERT_EQ(image.Bytes()[k], 0) << "byte " << k << " past the unit's size";
}

} // namespace
