// The Tarvik module's key-map slots and simulator controls (tarvik_actions.h).
#include "tarvik_actions.h"

#include "sim_link.h"
#include "tarvik_state.h"

const KeyMapPlayer kTarvikPlayer{&TarvikKeyMap, PanelWindowHandles, &SimMainWindow, &sleepTimeMs};

void FindPanelWindows() {
    FindPanelWindows(kTarvikPlayer);
}

bool PlayKeyMapSlot(int slot) {
    return PlayKeyMapSlot(kTarvikPlayer, slot);
}

bool PlayKeyMapSlotRepeat(int slot) {
    return PlayKeyMapSlotRepeat(kTarvikPlayer, slot);
}

void SendSimControl(std::uint32_t control) {
    SendSimControl(control, kTarvikControlPauseMs);
}
