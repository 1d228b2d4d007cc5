// The CDU2 module's module-wide state and its load values (cdu2_state.h).
#include "cdu2_state.h"

bool ModuleReady = false;
std::int32_t SleepTime = 0;
ModuleIni Cdu2Ini = {};

char KeyMapPath[kKeyMapPathSize] = {};
KeyMapImage Cdu2KeyMap(KeyMapUnit::Cdu2);
DesktopWindow PanelWindowHandles[1] = {nullptr};

// The player holds addresses, so it always sees each start-up's current key map, panel window,
// main window and sleep time.
const KeyMapPlayer Cdu2Player{&Cdu2KeyMap, PanelWindowHandles, &SimMainWindow, &SleepTime};

// SimMainWindow is left as it is.
void ResetCdu2State() {
    ModuleReady = false;
    SleepTime = 0;
    Cdu2Ini = {};
    KeyMapPath[0] = '\0';
    Cdu2KeyMap = KeyMapImage(KeyMapUnit::Cdu2);
    PanelWindowHandles[0] = nullptr;
}
