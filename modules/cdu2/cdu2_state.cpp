// The CDU2 module's module-wide state and its load values (cdu2_state.h).
#include "cdu2_state.h"

bool ModuleInitialised = false;
std::int32_t SleepTime = 0;
ModuleIni Cdu2Ini = {};
void* ModuleInstance = nullptr;

char KeyMapPath[kKeyMapPathSize] = {};
KeyMapImage Cdu2KeyMap(KeyMapUnit::Cdu2);
DesktopWindow PanelWindowHandles[1] = {nullptr};

const KeyMapPlayer Cdu2Player{&Cdu2KeyMap, PanelWindowHandles, &SimMainWindow, &SleepTime};
