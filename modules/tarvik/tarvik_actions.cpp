// The Tarvik module's key-map slots and simulator controls (tarvik_actions.h).
#include "tarvik_actions.h"

#include "sim_link.h"
#include "tarvik_state.h"
#include "tarvik_variant.h"

namespace {

// The pause after each simulator control: the simulator is given 1 ms.
constexpr std::uint32_t kTarvikControlPauseMs = 1;

} // namespace

const KeyMapPlayer kTarvikPlayer{&TarvikKeyMap, PanelWindowHandles, &SimMainWindow, &SleepTime};

void FindPanelWindows() {
    FindPanelWindows(kTarvikPlayer);
}

namespace {

// True when the deliverable refuses to play a filled slot now (it is then skipped).
bool SlotRefused(int slot) {
    return kTarvikVariant.slotPlayAllowed != nullptr &&
           !KeyMapSlotIsEmpty(TarvikKeyMap.Slot(slot)) && !kTarvikVariant.slotPlayAllowed();
}

} // namespace

bool PlayKeyMapSlot(int slot) {
    if (SlotRefused(slot))
        return true;
    return PlayKeyMapSlot(kTarvikPlayer, slot);
}

bool PlayKeyMapSlotRepeat(int slot) {
    if (SlotRefused(slot))
        return true;
    return PlayKeyMapSlotRepeat(kTarvikPlayer, slot);
}

void SendSimControl(std::uint32_t control) {
    SendSimControl(control, kTarvikControlPauseMs);
}
