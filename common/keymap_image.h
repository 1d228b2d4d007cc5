// The key-map image: a unit's key-map file held whole in memory.
//
// For every panel button or knob step a slot holds a macro of up to six steps, each a key
// stroke or a mouse action on one of the simulator's panel windows; behind the slots, one
// window block per panel window names its caption and the client size at recording time.
// The image is the file byte for byte (little-endian, no header), so modules and mappers
// read and write the file straight through Bytes() and Size(), and read the parts through
// the accessors below, which address every field by the unit's offsets (keymap_layout.h).
//
// Nothing in a file is trusted: a caption without its terminating zero is read as its first
// 63 characters, and slot or block numbers out of range read as empty and write nothing.
#pragma once

#include "keymap_layout.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// ---- steps and slots ----

// The code of a mouse step. Any code whose bits 4 to 15 are all set is a mouse step; the
// codes not named here are mouse steps that send nothing.
enum MouseStepCode : std::uint32_t {
    MouseLeftClick = 0xFFFE,
    MouseLeftDoubleClick = 0xFFFC,
    MouseRightClick = 0xFFFD,
    MouseWheelUp = 0xFFFA,
    MouseWheelDown = 0xFFF9,
    MouseMoveOnly = 0xFFFF,
};

// One step. Key step: code = virtual-key code, a = scan code, b = key-down flags (1 for an
// extended key). Mouse step: code = a MouseStepCode, a and b = the point's signed x and y in
// the client coordinates of the slot's panel window. Code 0 ends the slot.
struct KeyMapStep {
    std::uint32_t code;
    std::uint32_t a;
    std::uint32_t b;
};

// One button's macro: the steps up to the first with code 0 (all six when none is 0).
struct KeyMapSlot {
    KeyMapStep steps[kKeyMapStepsPerSlot];
};

static_assert(sizeof(KeyMapStep) == kKeyMapStepSize, "a step is 12 bytes");
static_assert(sizeof(KeyMapSlot) == kKeyMapSlotSize, "a slot is 72 bytes");

// True for the step that ends a slot.
constexpr bool KeyMapStepIsEnd(const KeyMapStep& step) {
    return step.code == 0;
}

// True for a mouse step: bits 4 to 15 of code all set, whatever the other bits hold.
constexpr bool KeyMapStepIsMouse(const KeyMapStep& step) {
    return (step.code & 0xFFF0u) == 0xFFF0u;
}

// True for a key step: neither the end nor a mouse step.
constexpr bool KeyMapStepIsKey(const KeyMapStep& step) {
    return step.code != 0 && !KeyMapStepIsMouse(step);
}

// The virtual-key code a player presses: the low 16 bits of code.
constexpr std::uint16_t KeyMapStepVirtualKey(const KeyMapStep& step) {
    return static_cast<std::uint16_t>(step.code & 0xFFFFu);
}

// The scan code a player sends: the low 16 bits of a.
constexpr std::uint16_t KeyMapStepScanCode(const KeyMapStep& step) {
    return static_cast<std::uint16_t>(step.a & 0xFFFFu);
}

// A 32-bit field read as two's complement, without relying on the conversion's
// implementation-defined behaviour.
constexpr std::int32_t KeyMapSigned(std::uint32_t v) {
    return v <= 0x7FFFFFFFu ? static_cast<std::int32_t>(v) : -static_cast<std::int32_t>(~v) - 1;
}

// A mouse step's x and y as signed client coordinates.
constexpr std::int32_t KeyMapStepX(const KeyMapStep& step) {
    return KeyMapSigned(step.a);
}
constexpr std::int32_t KeyMapStepY(const KeyMapStep& step) {
    return KeyMapSigned(step.b);
}

// A key step for virtualKey and scanCode, flagged extended or not.
constexpr KeyMapStep KeyMapKeyStep(std::uint32_t virtualKey, std::uint32_t scanCode,
                                   bool extended) {
    return KeyMapStep{virtualKey, scanCode, extended ? 1u : 0u};
}

// A mouse step with code at the signed client point (x, y).
constexpr KeyMapStep KeyMapMouseStep(std::uint32_t code, std::int32_t x, std::int32_t y) {
    return KeyMapStep{code, static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)};
}

// True when the slot's first step ends it: nothing to play.
constexpr bool KeyMapSlotIsEmpty(const KeyMapSlot& slot) {
    return KeyMapStepIsEnd(slot.steps[0]);
}

// ---- window blocks ----

constexpr std::size_t kPanelCaptionSize = 64; // bytes of a caption field, zero included
constexpr std::size_t kPanelCaptionMax = 63;  // characters a caption holds

// Low byte of a block's style.
constexpr std::uint16_t kPanelStyleDocked = 0;   // a child of the simulator's main window
constexpr std::uint16_t kPanelStyleFloating = 1; // a floating or other top-level window

// One panel window of a key map, as its fields read. The caption is always zero-terminated
// here; an empty caption means the block names no window. useDefaultPanel exists in Tarvik
// images only and reads 0 elsewhere.
struct PanelWindowBlock {
    char caption[kPanelCaptionSize];
    std::int32_t width;  // client width when the block's mouse points were recorded
    std::int32_t height; // client height then
    std::uint16_t style; // kPanelStyleDocked or kPanelStyleFloating in the low byte
    std::uint8_t useDefaultPanel;
};

// ---- the image ----

class KeyMapImage {
  public:
    // An all-zero image of unit.
    constexpr explicit KeyMapImage(KeyMapUnit unit) : unit_(unit), bytes_{} {}

    KeyMapUnit Unit() const { return unit_; }
    const KeyMapLayout& Layout() const { return KeyMapLayoutOf(unit_); }
    // The unit's file size: the number of bytes to read or write.
    std::uint32_t Size() const { return Layout().size; }
    int SlotCount() const { return Layout().slotCount; }
    int BlockCount() const { return Layout().blockCount; }

    // The file image, Size() bytes.
    unsigned char* Bytes() { return bytes_; }
    const unsigned char* Bytes() const { return bytes_; }

    // Sets every byte to zero.
    void Clear() { std::memset(bytes_, 0, sizeof bytes_); }

    // Step step of slot slot; an end step when either is out of range.
    KeyMapStep Step(int slot, int step) const {
        if (!StepInRange(slot, step))
            return KeyMapStep{0, 0, 0};
        const std::uint32_t at = StepOffset(slot, step);
        return KeyMapStep{Get32(at), Get32(at + 4), Get32(at + 8)};
    }

    // Stores value as step step of slot slot; nothing when either is out of range.
    void SetStep(int slot, int step, const KeyMapStep& value) {
        if (!StepInRange(slot, step))
            return;
        const std::uint32_t at = StepOffset(slot, step);
        Put32(at, value.code);
        Put32(at + 4, value.a);
        Put32(at + 8, value.b);
    }

    // Slot slot, all six steps; an empty slot when out of range.
    KeyMapSlot Slot(int slot) const {
        KeyMapSlot out{};
        for (int j = 0; j < kKeyMapStepsPerSlot; ++j)
            out.steps[j] = Step(slot, j);
        return out;
    }

    // Stores all six steps of value as slot slot; nothing when out of range.
    void SetSlot(int slot, const KeyMapSlot& value) {
        for (int j = 0; j < kKeyMapStepsPerSlot; ++j)
            SetStep(slot, j, value.steps[j]);
    }

    // Copies block block's caption into out (outSize bytes): at most 63 characters and never
    // more than outSize - 1, up to the first zero, always zero-terminated. Returns the number
    // of characters copied; 0 (out empty) for a block out of range.
    std::size_t Caption(int block, char* out, std::size_t outSize) const {
        if (out == nullptr || outSize == 0)
            return 0;
        std::size_t n = 0;
        if (BlockInRange(block)) {
            const unsigned char* field = bytes_ + Layout().blocks[block].caption;
            while (n < kPanelCaptionMax && n + 1 < outSize && field[n] != 0) {
                out[n] = static_cast<char>(field[n]);
                ++n;
            }
        }
        out[n] = '\0';
        return n;
    }

    // Writes caption (its first 63 characters) into block block's caption field and fills
    // the rest of the 64 bytes with zeros; nothing when block is out of range.
    void SetCaption(int block, const char* caption) {
        if (!BlockInRange(block))
            return;
        unsigned char* field = bytes_ + Layout().blocks[block].caption;
        std::memset(field, 0, kPanelCaptionSize);
        for (std::size_t n = 0; caption != nullptr && n < kPanelCaptionMax && caption[n]; ++n)
            field[n] = static_cast<unsigned char>(caption[n]);
    }

    // Block block's fields, the caption bounded as by Caption(); all zero when out of range.
    PanelWindowBlock Block(int block) const {
        PanelWindowBlock out{};
        if (!BlockInRange(block))
            return out;
        const PanelWindowBlockLayout& at = Layout().blocks[block];
        Caption(block, out.caption, sizeof out.caption);
        out.width = KeyMapSigned(Get32(at.width));
        out.height = KeyMapSigned(Get32(at.height));
        out.style = static_cast<std::uint16_t>(bytes_[at.style] | (bytes_[at.style + 1] << 8));
        if (at.useDefaultPanel != kKeyMapNoField)
            out.useDefaultPanel = bytes_[at.useDefaultPanel];
        return out;
    }

    // Writes every field of value into block block (the caption as by SetCaption;
    // useDefaultPanel only where the unit has it); padding bytes are left as they are.
    void SetBlock(int block, const PanelWindowBlock& value) {
        if (!BlockInRange(block))
            return;
        const PanelWindowBlockLayout& at = Layout().blocks[block];
        char caption[kPanelCaptionSize];
        std::memcpy(caption, value.caption, kPanelCaptionMax);
        caption[kPanelCaptionMax] = '\0';
        SetCaption(block, caption);
        Put32(at.width, static_cast<std::uint32_t>(value.width));
        Put32(at.height, static_cast<std::uint32_t>(value.height));
        bytes_[at.style] = static_cast<unsigned char>(value.style & 0xFFu);
        bytes_[at.style + 1] = static_cast<unsigned char>(value.style >> 8);
        if (at.useDefaultPanel != kKeyMapNoField)
            bytes_[at.useDefaultPanel] = value.useDefaultPanel;
    }

    // The window table: the block of slot's mouse points, or kNoPanelWindow.
    int SlotBlock(int slot) const { return KeyMapSlotBlock(unit_, slot); }

  private:
    bool StepInRange(int slot, int step) const {
        return slot >= 0 && slot < SlotCount() && step >= 0 && step < kKeyMapStepsPerSlot;
    }
    // The array bound as well as the unit's count, so that the compiler sees every access
    // of blocks[] in bounds.
    bool BlockInRange(int block) const {
        return block >= 0 && block < kKeyMapMaxBlocks && block < BlockCount();
    }
    static std::uint32_t StepOffset(int slot, int step) {
        return kKeyMapSlotSize * static_cast<std::uint32_t>(slot) +
               kKeyMapStepSize * static_cast<std::uint32_t>(step);
    }
    std::uint32_t Get32(std::uint32_t at) const {
        return static_cast<std::uint32_t>(bytes_[at]) |
               static_cast<std::uint32_t>(bytes_[at + 1]) << 8 |
               static_cast<std::uint32_t>(bytes_[at + 2]) << 16 |
               static_cast<std::uint32_t>(bytes_[at + 3]) << 24;
    }
    void Put32(std::uint32_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes_[at + i] = static_cast<unsigned char>(v >> (8 * i));
    }

    KeyMapUnit unit_;
    alignas(4) unsigned char bytes_[kKeyMapImageMaxSize];
};
