// A module's simulator link state (sim_state.h), all zero at load.
#include "sim_state.h"

DesktopWindow SimMainWindow = nullptr;
bool SimLinkOpen = false;
std::uint16_t SimVersion = 0;
FsuipcRequest SimRequest = {};

void ResetSimState() {
    SimMainWindow = nullptr;
    SimLinkOpen = false;
    SimVersion = 0;
    SimRequest = {};
}
