// The CDU2 module's start-up and close (cdu2_init.h).
//
// Every start-up (the hub repeats it while it fails) repeats each step: the profile, the
// key map (re-read from its file), the simulator's main window, the panel-window search and
// the placement. The "Panel Config" dialog is created by the first placement that gets
// that far and kept until the close. The start-up makes no pause of its own.
#include "cdu2_init.h"

#include "cdu2_state.h"
#include "desktop.h"
#include "keymap_file.h"
#include "keymap_player.h"
#include "module_ini.h"
#include "cdu2_placement.h"
#include "sim_window.h"

namespace {

constexpr KeyMapStartTexts kCdu2KeyMapStart{
    "CDU-II",
    kCdu2Caption,
    {"CDU2 Key Map File (*.dat)", "KSV2_CDU2_*.dat", "Open File (CDU-II Func)"}};

} // namespace

bool StartCdu2Module(const char* keyMap1, const char* keyMap2, std::int32_t sleepTime,
                     bool fastRotate) {
    (void)keyMap2;
    (void)fastRotate;
    SleepTime = sleepTime;
    ModuleReady = false;

    if (!ModuleIniStart(Cdu2Ini, kCdu2IniPath, kCdu2MainSection, kCdu2Caption))
        return false;
    if (!KeyMapStart(kCdu2KeyMapStart, keyMap1, KeyMapPath, sizeof KeyMapPath, Cdu2KeyMap))
        return false;

    SimMainWindow = FindSimMainWindow();
    if (SimMainWindow == nullptr)
        return false; // the hub retries or tells the user
    DesktopSetForegroundWindow(SimMainWindow);

    FindPanelWindows(Cdu2Player);
    // The placed window is the key map's own window: the placement writes the same handle.
    PanelPlacementStart(kCdu2PanelPlacement, ModuleInstance, Cdu2Ini, &PanelWindowHandles[0]);
    if (!PlacePanelWindow())
        return false; // the placement has told the user why

    ModuleReady = true;
    return true;
}

void CloseCdu2Module() {
    ClosePanelConfigDialog();
}
