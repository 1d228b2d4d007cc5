// The small Brisko module's module-wide state (ubrisko_state.h).
#include "ubrisko_state.h"

#include "sim_state.h"

bool ModuleReady = false;
std::int32_t SleepTime = 0;
ModuleIni UBriskoIni = {};

char KeyMapPath[kKeyMapPathSize] = {};
// Built for the small Brisko unit.
KeyMapImage UBriskoKeyMap(KeyMapUnit::SmallBrisko);
DesktopWindow PanelWindowHandles[kUBriskoBlockCount] = {};

// Holds pointers, not copies, so later start-ups' changes to the key map, windows and sleep time
// reach the player without rebuilding it.
const KeyMapPlayer UBriskoPlayer = {&UBriskoKeyMap, PanelWindowHandles, &SimMainWindow, &SleepTime};

void ResetUBriskoState() {
    ModuleReady = false;
    SleepTime = 0;
    UBriskoIni = ModuleIni{};
    // Clearing the first character is enough to make the path empty.
    KeyMapPath[0] = '\0';
    UBriskoKeyMap.Clear();
    for (DesktopWindow& window : PanelWindowHandles)
        window = nullptr;
    SimMainWindow = nullptr;
}
