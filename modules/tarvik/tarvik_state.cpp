// The Tarvik module's module-wide state (tarvik_state.h), all zero at load.
#include "tarvik_state.h"

bool ModuleInitialised = false;
std::int32_t sleepTimeMs = 0;
bool fastRotate = false;
ModuleIni TarvikIni = {};

char KeyMapPath[kKeyMapPathSize] = {};
KeyMapImage TarvikKeyMap(KeyMapUnit::Tarvik);
DesktopWindow PanelWindowHandles[kTarvikBlockCount] = {};

std::int32_t PageMode = 0;
char PageLabelBuffer[kTarvikLabelPages][kPageLabelBufferSize] = {};
std::int32_t PageLabelPosition = 0;
bool PageLabelSent[kTarvikLabelPages] = {};
