// The Ombrel module's key-map slots and simulator controls (ombrel_actions.h).
#include "ombrel_actions.h"

#include "ombrel_state.h"
#include "sim_link.h"

namespace {

// No pause after a simulator control.
constexpr std::uint32_t kOmbrelControlPauseMs = 0;

} // namespace

const KeyMapPlayer kOmbrelPlayer{&OmbrelKeyMap, PanelWindowHandles, &SimMainWindow, &SleepTime};

void FindPanelWindows() {
    FindPanelWindows(kOmbrelPlayer);
}

bool PlayKeyMapSlot(int slot) {
    return PlayKeyMapSlot(kOmbrelPlayer, slot);
}

bool PlayKeyMapSlotRepeat(int slot) {
    return PlayKeyMapSlotRepeat(kOmbrelPlayer, slot);
}

void SendSimControl(std::uint32_t control) {
    SendSimControl(control, kOmbrelControlPauseMs);
}
