// The CDU module's start-up (init_FP_CMD) and close (close_FP_CMD).
//
// Every start-up repeats each step from the INI file on: the profile flag and both key maps
// (re-read from their files each time, through the one path buffer, so the Radio dialog
// offers the CDU map's file), then the Radio map becomes the active map and the simulator's
// main window is looked up. Only the FSUIPC link is opened and checked just once per load; a
// later start-up finds it open and only pauses. The mode flags, the panel window, the
// display item and the poll caches are kept. A start-up that fails leaves what it read so
// far in place and the module silent until a later one succeeds.
#include "cdu_init.h"

#include "cdu_state.h"
#include "cdu_variant.h"
#include "clock.h"
#include "fsuipc.h"
#include "keymap_file.h"
#include "module_ini.h"
#include "sim_link.h"
#include "sim_window.h"

#include <cstring>

namespace {

// The pause before the simulator's main window is looked up, and the one that ends the
// start-up of a module without a simulator link (SimLinkStart has its own).
constexpr std::uint32_t kStartPauseMs = 100;

constexpr KeyMapStartTexts kCduMapStart{
    "CDU", kCduCaption, {"CDU Key Map File (*.dat)", "KSV2_CDU_*.dat", "Open File (CDU Func)"}};
constexpr KeyMapStartTexts kRadioMapStart{
    "Radio",
    kCduCaption,
    {"CDU Key Map File (*.dat)", "KSV2_CDU_*.dat", "Open File (Radio Func)"},
    "Key-Map file for %s NOT specified"};

} // namespace

bool StartCduModule(const char* cduKeyMap, const char* radioKeyMap, std::int32_t sleepTime,
                    bool fastRotate) {
    (void)fastRotate;
    SleepTime = sleepTime;
    ModuleReady = false;

    if (!ModuleIniStart(CduIni, kCduIniPath, kCduMainSection, kCduCaption))
        return false;
    ModuleIniReadYesFlag(CduIni, "VOR_Beeper", vorBeeper);

    if (!KeyMapStart(kCduMapStart, cduKeyMap, KeyMapPath, sizeof KeyMapPath, CduKeyMap))
        return false;
    if (!KeyMapStart(kRadioMapStart, radioKeyMap, KeyMapPath, sizeof KeyMapPath, RadioKeyMap))
        return false;
    std::memcpy(ActiveKeyMap.Bytes(), RadioKeyMap.Bytes(), ActiveKeyMap.Size());

    PauseMs(kStartPauseMs);
    SimMainWindow = FindSimMainWindow();
    if (kCduVariant.usesSimLink) {
        if (!SimLinkStart(SimMainWindow, SimLinkOpen, SimRequest, kCduCaption))
            return false;
    } else {
        // Ready whether or not the simulator runs.
        PauseMs(kStartPauseMs);
    }
    ModuleReady = true;
    return true;
}

void CloseCduModule() {
    if (!kCduVariant.usesSimLink)
        return;
    FsuipcError error = FsuipcOk;
    FsuipcClient::Close(&error);
}
