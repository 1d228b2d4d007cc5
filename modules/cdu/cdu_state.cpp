// The CDU module's module-wide state and its load values (cdu_state.h).
#include "cdu_state.h"

#include <cstdio>

bool ModuleInitialised = false;
std::int32_t SleepTime = 0;
ModuleIni CduIni = {};
void* ModuleInstance = nullptr;

char KeyMapPath[kKeyMapPathSize] = {};
KeyMapImage CduKeyMap(KeyMapUnit::Cdu);
KeyMapImage RadioKeyMap(KeyMapUnit::Cdu);
KeyMapImage ActiveKeyMap(KeyMapUnit::Cdu);
bool CduMode = false;
bool RadioMode = false;
DesktopWindow CduPanelWindow = nullptr;

CduPollCaches CduCaches = {
    {
        {kCduBcdAtLoad, kCduBcdAtLoad},
        {kCduBcdAtLoad, kCduBcdAtLoad},
        {kCduBcdAtLoad, kCduBcdAtLoad},
        {kCduBcdAtLoad, kCduBcdAtLoad},
        {0, 0},
        {0, 0},
        kCduBcdAtLoad,
        {},
    },
    kTransponderModeAtLoad,
    {kLampAtLoad, kLampAtLoad, kLampAtLoad, kLampAtLoad, kLampAtLoad, kLampAtLoad, kLampAtLoad,
     kLampAtLoad, kLampAtLoad, kLampAtLoad, kLampAtLoad},
    kCduAttitudeAtLoad,
    kCduAttitudeAtLoad,
    kCduAttitudeAtLoad,
    kCduAttitudeAtLoad,
    kCduAttitudeAtLoad,
};

void ResetCduDmeTexts(int dme) {
    if (dme < 0 || dme > 1)
        return;
    DmeDisplayTexts& texts = CduCaches.radio.dme[dme];
    std::snprintf(texts.identifier, sizeof texts.identifier, "%s", "*****");
    std::snprintf(texts.distance, sizeof texts.distance, "%s", "00.0");
    std::snprintf(texts.speed, sizeof texts.speed, "%s", "000");
}
