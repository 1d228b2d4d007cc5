// The program-wide state of a key mapper, and opening Key Input for one slot.
#include "mapper_state.h"

#include "key_input.h"

#include <cstdio>

// One state for the whole program, built on the first call and shared by every caller.
MapperState& Mapper() {
    static MapperState state;
    return state;
}

void MapperResetState(const MapperUnit& unit, UiModule instance) {
    MapperState& m = Mapper();
    // Assigning a fresh MapperState first returns every other field, such as the flags, the path
    // and the panel handles, to its default.
    m = MapperState{};
    m.unit = &unit;
    m.instance = instance;
    m.image = KeyMapImage(unit.unit);
    m.KeyNum = unit.idleKeyNum;
}

int MapperOpenKeyInput(CUiDialog* owner, const MapperSlotButton& button) {
    MapperState& m = Mapper();
    m.KeyNum = button.slot;
    std::snprintf(m.KeyInputTitle, sizeof m.KeyInputTitle, "%s", button.title ? button.title : "");
    const int block = m.image.SlotBlock(button.slot);
    // A block outside 0 to kKeyMapMaxBlocks-1 (say -1) leaves no panel window, so Key Input
    // disables "Set" and treats stored points as screen points.
    m.CurrentPanelWindow =
        block >= 0 && block < kKeyMapMaxBlocks ? m.PanelWindowHandles[block] : nullptr;
    KeyInputDialog dialog(*m.unit, m.instance);
    return dialog.DoModal(owner);
}
