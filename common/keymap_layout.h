// The byte layout of each unit's key-map file: slot count, window-block count, file size,
// the offset of every window-block field, and the window table that assigns slots to blocks.
//
// A key-map file is the in-memory image written out byte for byte, with no header: N slots
// of 72 bytes, then W window blocks. The blocks are not records of equal size. Their fields
// follow one another at natural alignment (the captions are char arrays, the sizes 32-bit,
// the style 16-bit), so every caption after the first starts 2 bytes (Tarvik: 1 byte)
// before a multiple of 76, and a padding gap sits between it and its width. Code therefore
// addresses block fields through the offsets listed here, never through a 76-byte stride.
#pragma once

#include <cstddef>
#include <cstdint>

enum class KeyMapUnit : int { Tarvik = 0, Ombrel, Brisko, SmallBrisko, Cdu2, Cdu };
constexpr int kKeyMapUnitCount = 6;

constexpr std::uint32_t kKeyMapSlotSize = 72; // six steps of 12 bytes
constexpr std::uint32_t kKeyMapStepSize = 12; // code, a, b: 32-bit each
constexpr int kKeyMapStepsPerSlot = 6;
constexpr int kKeyMapMaxBlocks = 5;                 // Brisko has the most windows
constexpr std::uint32_t kKeyMapImageMaxSize = 9092; // the Brisko image is the largest
constexpr std::uint32_t kKeyMapNoField = 0;         // a field the unit's blocks do not have
constexpr int kNoPanelWindow = -1;                  // a slot whose mouse steps have no window

// Where one window block's fields lie, as byte offsets from the start of the file.
struct PanelWindowBlockLayout {
    std::uint32_t caption;         // 64 bytes
    std::uint32_t width;           // 32-bit signed
    std::uint32_t height;          // 32-bit signed
    std::uint32_t style;           // 16-bit unsigned
    std::uint32_t useDefaultPanel; // 8-bit, Tarvik only; kKeyMapNoField elsewhere
    const char* name;              // the window's part of the panel, for the mappers
};

// Slots first..last (inclusive) record their mouse points in block's window.
struct KeyMapSlotRange {
    int first;
    int last;
    int block;
};

constexpr int kKeyMapMaxRanges = 5;

struct KeyMapLayout {
    KeyMapUnit unit;
    const char* unitName;
    int slotCount;             // N
    int blockCount;            // W
    std::uint32_t size;        // 72 N + 76 W: the bytes a module reads and a mapper writes
    std::uint32_t blocksStart; // 72 N: where block 0 (its caption) begins
    PanelWindowBlockLayout blocks[kKeyMapMaxBlocks];
    int rangeCount;
    KeyMapSlotRange ranges[kKeyMapMaxRanges]; // the window table
    const char* filePattern;                  // offered by the open and save dialogs
};

// Tarvik slots 1-4 (gear and flaps) are recorded by the mapper in the AP/C window's client
// coordinates at its recorded size, like slots 5-34; the table gives them that window so
// that mapper and player scale and map them the same way. Slot 0 of the Tarvik, Ombrel and
// Brisko images is never used and has no window.
inline constexpr KeyMapLayout kKeyMapLayouts[kKeyMapUnitCount] = {
    {KeyMapUnit::Tarvik,
     "Tarvik",
     65,
     3,
     4908,
     4680,
     {{4680, 4744, 4748, 4752, 4754, "AP/C"},
      {4755, 4820, 4824, 4828, 4830, "AP/M"},
      {4831, 4896, 4900, 4904, 4906, "User"}},
     3,
     {{1, 34, 0}, {35, 49, 1}, {50, 64, 2}},
     "KSV2_Tarvk_*.dat"},
    {KeyMapUnit::Ombrel,
     "Ombrel",
     88,
     3,
     6564,
     6336,
     {{6336, 6400, 6404, 6408, kKeyMapNoField, "MCP"},
      {6410, 6476, 6480, 6484, kKeyMapNoField, "EFIS"},
      {6486, 6552, 6556, 6560, kKeyMapNoField, "CTL"}},
     4,
     {{1, 39, 0}, {73, 87, 0}, {40, 64, 1}, {65, 72, 2}},
     "KSV2_MCP_*.dat"},
    {KeyMapUnit::Brisko,
     "Brisko",
     121,
     5,
     9092,
     8712,
     {{8712, 8776, 8780, 8784, kKeyMapNoField, "CDU"},
      {8786, 8852, 8856, 8860, kKeyMapNoField, "AUX"},
      {8862, 8928, 8932, 8936, kKeyMapNoField, "ND"},
      {8938, 9004, 9008, 9012, kKeyMapNoField, "MFD"},
      {9014, 9080, 9084, 9088, kKeyMapNoField, "View"}},
     5,
     // The MFD slots come before the ND slots, while the ND block comes before the MFD block.
     {{1, 70, 0}, {71, 78, 1}, {79, 88, 3}, {89, 100, 2}, {101, 120, 4}},
     "KSV2_Brisko_*.dat"},
    {KeyMapUnit::SmallBrisko,
     "small Brisko",
     23,
     1,
     1732,
     1656,
     {{1656, 1720, 1724, 1728, kKeyMapNoField, "Panel"}},
     1,
     {{0, 22, 0}},
     "KSV2_uBrisko_*.dat"},
    {KeyMapUnit::Cdu2,
     "CDU2",
     69,
     1,
     5044,
     4968,
     {{4968, 5032, 5036, 5040, kKeyMapNoField, "CDU"}},
     1,
     {{0, 68, 0}},
     "KSV2_CDU2_*.dat"},
    {KeyMapUnit::Cdu,
     "CDU",
     72,
     1,
     5260,
     5184,
     {{5184, 5248, 5252, 5256, kKeyMapNoField, "CDU"}},
     1,
     {{0, 71, 0}},
     "KSV2_CDU_*.dat"},
};

// The layout of unit.
constexpr const KeyMapLayout& KeyMapLayoutOf(KeyMapUnit unit) {
    return kKeyMapLayouts[static_cast<int>(unit)];
}

// The window table: the block whose window slot's mouse points belong to, or
// kNoPanelWindow for a slot outside the table (slot 0 of the larger units, or out of range).
constexpr int KeyMapSlotBlock(KeyMapUnit unit, int slot) {
    const KeyMapLayout& layout = KeyMapLayoutOf(unit);
    for (int i = 0; i < layout.rangeCount; ++i)
        if (slot >= layout.ranges[i].first && slot <= layout.ranges[i].last)
            return layout.ranges[i].block;
    return kNoPanelWindow;
}

static_assert(KeyMapLayoutOf(KeyMapUnit::Brisko).size == kKeyMapImageMaxSize,
              "the largest image sizes the shared buffer");
