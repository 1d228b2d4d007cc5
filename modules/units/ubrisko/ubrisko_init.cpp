// The small Brisko module's start-up and close.
//
// Every start-up repeats each step: the profile, the key map (re-read from its file), the
// simulator's main window, the search of the key map's panel window and its placement. The
// "Panel Config" dialog is made by the first placement that succeeds and lives until the
// close. A start-up that fails leaves what it read so far in place and the module silent
// until a later one succeeds.
#include "ubrisko_init.h"

#include "keymap_file.h"
#include "keymap_player.h"
#include "module_ini.h"
#include "ubrisko_placement.h"
#include "sim_state.h"
#include "sim_window.h"
#include "ubrisko_state.h"

namespace {

constexpr KeyMapStartTexts kUBriskoKeyMap{
    "u-Brisko",
    kUBriskoCaption,
    {"u-Brisko Key Map File (*.dat)", "KSV2_uBrisko_*.dat", "Open File (u-Brisko Func)"}};

} // namespace

bool StartUBriskoModule(const char* keyMap1, const char* keyMap2, std::int32_t sleepTime,
                        bool fastRotate) {
    (void)keyMap2;
    (void)fastRotate;
    SleepTime = sleepTime;
    ModuleReady = false;

    if (!ModuleIniStart(UBriskoIni, kUBriskoIniPath, kUBriskoMainSection, kUBriskoCaption))
        return false;
    if (!KeyMapStart(kUBriskoKeyMap, keyMap1, KeyMapPath, sizeof KeyMapPath, UBriskoKeyMap))
        return false;

    SimMainWindow = FindSimMainWindow();
    if (SimMainWindow == nullptr)
        return false;
    DesktopSetForegroundWindow(SimMainWindow);

    FindPanelWindows(UBriskoPlayer);
    // The placed window is the key map's window: both write the one handle.
    PanelPlacementStart(kSmallBriskoPanelPlacement, ModuleInstance, UBriskoIni,
                        &PanelWindowHandles[0]);
    if (!PlacePanelWindow())
        return false;

    ModuleReady = true;
    return true;
}

void CloseUBriskoModule() {
    ClosePanelConfigDialog();
}
