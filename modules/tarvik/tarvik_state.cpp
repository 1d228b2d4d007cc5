// The Tarvik module's module-wide state (tarvik_state.h), all zero at load.
#include "tarvik_state.h"

bool ModuleInitialised = false;
std::int32_t sleepTimeMs = 0;
bool fastRotate = false;
bool vorBeeper = false;
ModuleIni TarvikIni = {};

char KeyMapPath[kKeyMapPathSize] = {};
KeyMapImage TarvikKeyMap(KeyMapUnit::Tarvik);
DesktopWindow PanelWindowHandles[kTarvikBlockCount] = {};

DesktopWindow SimMainWindow = nullptr;
bool SimLinkOpen = false;
std::uint16_t SimVersion = 0;
FsuipcRequest SimRequest = {};

std::int32_t PageMode = 0;
std::int32_t DisplaySource = 0;
char PageLabelBuffer[kTarvikLabelPages][kPageLabelBufferSize] = {};
std::int32_t PageLabelPosition = 0;
bool PageLabelSent[kTarvikLabelPages] = {};
