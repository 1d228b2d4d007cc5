// The Drevan module's state and its values at load.
#include "drevan_state.h"

// Defines the Drevan state at its load values. ResetDrevanState restores each of them, and also
// clears SimLinkOpen and SimRequest, which sim_state.h declares.
std::int32_t SleepTime = kDelayAtLoad;
bool ModuleReady = false;
ModuleIni DrevanIni = {};
DrevanSettings Settings;

// After a reset, the first poll serves pitch again.
int AxisTurn = AxisPitch;
std::int32_t LastPitch = kLastValueAtLoad;
std::int32_t LastBank = kLastValueAtLoad;
std::int32_t LastHeading = kLastValueAtLoad;
std::int32_t HeadingReference = 0;
std::int64_t NeutralCount = 0;

void ResetDrevanState() {
    SleepTime = kDelayAtLoad;
    ModuleReady = false;
    SimLinkOpen = false;
    DrevanIni = {};
    Settings = DrevanSettings{};
    SimRequest = {};
    AxisTurn = AxisPitch;
    LastPitch = kLastValueAtLoad;
    LastBank = kLastValueAtLoad;
    LastHeading = kLastValueAtLoad;
    HeadingReference = 0;
    NeutralCount = 0;
}
