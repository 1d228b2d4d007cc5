// The radio-stack module's start-up and close.
//
// The INI part is the same as the radio stack's test module's: LastSelection in section
// "COM" of ".\COM.ini" (a missing one stops the start-up with a message), then VOR_Beeper
// and THR_as_VS_hold from the profile section. The simulator's main window is looked up
// without a pause and without bringing it forward; a start-up with the link already open
// is ready at once and does not look at the FSUIPC version again.
#include "com_init.h"

#include "com_state.h"
#include "fsuipc.h"
#include "module_ini.h"
#include "sim_link.h"
#include "sim_state.h"
#include "sim_window.h"

namespace radio_stack {

namespace {
ModuleIni comIni;
} // namespace

bool StartComModule() {
    ModuleReady = false;
    if (!ModuleIniStart(comIni, kComIniPath, kComMainSection, kComCaption))
        return false;
    ModuleIniReadYesFlag(comIni, "VOR_Beeper", ComVorBeeper);
    ModuleIniReadYesFlag(comIni, "THR_as_VS_hold", ComThrAsVsHold);
    ResetComCaches();
    SimMainWindow = FindSimMainWindow();
    if (!SimLinkConnect(SimMainWindow, SimLinkOpen, SimRequest, kComCaption))
        return false;
    ModuleReady = true;
    return true;
}

void CloseComModule() {
    FsuipcError error = FsuipcOk;
    FsuipcClient::Close(&error);
}

} // namespace radio_stack
