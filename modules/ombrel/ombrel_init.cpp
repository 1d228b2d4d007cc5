// The Ombrel module's start-up (init_FP_CMD) and close (close_FP_CMD).
//
// Every start-up repeats each step from the INI file on: the profile, the display state, the
// key map (re-read from its file each time) and the simulator's main window, which is looked
// up straight after the key map. Only the FSUIPC link is opened and checked just once per
// load; a later start-up finds it open and only pauses. A start-up that fails leaves what it
// read so far in place and the module silent until a later one succeeds.
#include "ombrel_init.h"

#include "clock.h"
#include "fsuipc.h"
#include "keymap_file.h"
#include "module_ini.h"
#include "ombrel_state.h"
#include "ombrel_variant.h"
#include "sim_link.h"
#include "sim_window.h"

namespace {

// The pause that ends every start-up that succeeds.
constexpr std::uint32_t kReadyPauseMs = 100;

constexpr KeyMapStartTexts kOmbrelKeyMap{
    "Ombrel", kOmbrelCaption, {"KSV2 Key Map File (*.dat)", "KSV2_MCP_*.dat", "Open File"}};

} // namespace

bool StartOmbrelModule(const char* keyMap1, const char* keyMap2, std::int32_t sleepTime,
                       bool fastRotate) {
    (void)keyMap2;
    (void)fastRotate;
    ModuleReady = false;
    SleepTime = sleepTime;

    if (!ModuleIniStart(OmbrelIni, kOmbrelIniPath, kOmbrelMainSection, kOmbrelCaption))
        return false;
    ModuleIniReadYesFlag(OmbrelIni, "VOR_Beeper", vorBeeper);
    ResetOmbrelDisplayState();
    if (kOmbrelVariant.resetMcpDisplay != nullptr)
        kOmbrelVariant.resetMcpDisplay();

    if (!KeyMapStart(kOmbrelKeyMap, keyMap1, KeyMapPath, sizeof KeyMapPath, OmbrelKeyMap))
        return false;

    SimMainWindow = FindSimMainWindow();
    // A module without a simulator link is ready whether or not the simulator runs.
    if (kOmbrelVariant.usesSimLink &&
        !SimLinkConnect(SimMainWindow, SimLinkOpen, SimRequest, kOmbrelCaption))
        return false;
    // An aircraft add-on is connected before the closing pause; a start-up that fails there
    // ends at once.
    if (kOmbrelVariant.startAddOn != nullptr && !kOmbrelVariant.startAddOn())
        return false;
    PauseMs(kReadyPauseMs);
    ModuleReady = true;
    return true;
}

void CloseOmbrelModule() {
    if (!kOmbrelVariant.usesSimLink)
        return;
    FsuipcError error = FsuipcOk;
    FsuipcClient::Close(&error);
    if (kOmbrelVariant.closeAddOn != nullptr)
        kOmbrelVariant.closeAddOn();
}
