// The Brisko module's module-wide state (brisko_state.h), all zero at load.
#include "brisko_state.h"

#include "view_control.h"

bool ModuleReady = false;
std::int32_t SleepTime = 0;
ModuleIni BriskoIni = {};
char KeyMapPath[kKeyMapPathSize] = {};
KeyMapImage BriskoKeyMap(KeyMapUnit::Brisko);
DesktopWindow PanelWindowHandles[kBriskoBlockCount] = {};

// The player holds pointers rather than copies, so it sees every later change to the key map, the
// window handles, the main window and the sleep time, including those ResetBriskoState makes.
const KeyMapPlayer kBriskoPlayer{&BriskoKeyMap, PanelWindowHandles, &SimMainWindow, &SleepTime};

void ResetBriskoState() {
    ModuleReady = false;
    SleepTime = 0;
    BriskoIni = {};
    KeyMapPath[0] = '\0';
    // Rebuilt from its unit rather than cleared, so it matches the object made at load.
    BriskoKeyMap = KeyMapImage(KeyMapUnit::Brisko);
    for (DesktopWindow& window : PanelWindowHandles)
        window = nullptr;
    ResetSimState();
    ResetViewState();
}
