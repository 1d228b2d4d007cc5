// The radio-stack module's module-wide state and its start values.
#include "com_state.h"

#include "com_offsets.h"

#include <cstdio>

namespace radio_stack {

// Holds the radio stack's module-wide flags and poll caches. ResetComState clears the flags and
// calls ResetComCaches, which start-ups also call on their own, and LampSwitch maps a lamp to its
// switch.
bool ModuleReady = false;
bool ComVorBeeper = false;
bool ComThrAsVsHold = false;
ComPollCaches ComCaches{};

void ResetComState() {
    ModuleReady = false;
    ComVorBeeper = false;
    ComThrAsVsHold = false;
    ResetComCaches();
}

void ResetComCaches() {
    ComPollCaches& c = ComCaches;
    // Zeroing first leaves every field not set below at 0, such as the selections, idents, ADF
    // values, standby mark and lamps.
    c = ComPollCaches{};
    for (int radio = 0; radio < 2; ++radio) {
        c.comActive[radio] = kComBcdAtStart;
        c.navActive[radio] = kNavBcdAtStart;
        c.navStandby[radio] = kNavBcdAtStart;
    }
    c.dmeSelection = '0';
    std::snprintf(c.dmeDistance, sizeof c.dmeDistance, "%s", kDmeDistanceAtStart);
    std::snprintf(c.dmeDistanceSent, sizeof c.dmeDistanceSent, "%s", kDmeDistanceAtStart);
    std::snprintf(c.dmeSpeed, sizeof c.dmeSpeed, "%s", kDmeSpeedAtStart);
    std::snprintf(c.dmeSpeedSent, sizeof c.dmeSpeedSent, "%s", kDmeSpeedAtStart);
    c.squawk = kSquawkAtStart;
    c.onMark = 1; // the transponder counts as reported on
}

std::uint16_t LampSwitch(int lamp) {
    // THR is checked before the range test. Any lamp outside 0..7, such as -1 or 8, falls back to
    // MST's switch.
    if (lamp == kLampThr && ComThrAsVsHold)
        return kThrAsVsHoldSwitch;
    if (lamp < 0 || lamp >= kLampCount)
        return kLampSwitches[kLampMst];
    return kLampSwitches[lamp];
}

} // namespace radio_stack
