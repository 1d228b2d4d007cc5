// The Tarvik module's key-map slots and simulator controls (tarvik_actions.h).
#include "tarvik_actions.h"

#include "sim_link.h"
#include "tarvik_state.h"

namespace {

// The pause after each simulator control: the simulator is given 1 ms.
constexpr std::uint32_t kTarvikControlPauseMs = 1;

} // namespace

const KeyMapPlayer kTarvikPlayer{&TarvikKeyMap, PanelWindowHandles, &SimMainWindow, &SleepTime};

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
