// The Brisko module's module-wide state (brisko_state.h), all zero at load.
#include "brisko_state.h"

bool ModuleReady = false;
std::int32_t SleepTimeMs = 0;
ModuleIni BriskoIni = {};
char KeyMapPath[kKeyMapPathSize] = {};
KeyMapImage BriskoKeyMap(KeyMapUnit::Brisko);
DesktopWindow PanelWindowHandles[kBriskoBlockCount] = {};
void* ModuleInstance = nullptr;

const KeyMapPlayer kBriskoPlayer{&BriskoKeyMap, PanelWindowHandles, &SimMainWindow, &SleepTimeMs};
