// The CDU module's module-wide state and its load values (cdu_state.h).
#include "cdu_state.h"

#include <cstdio>

bool ModuleReady = false;
std::int32_t SleepTime = 0;
ModuleIni CduIni = {};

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

// A DME outside 0 and 1 leaves every cache untouched; each text is written with snprintf bounded
// by its own buffer's size, so a shorter buffer only truncates the default text.
void ResetCduDmeTexts(int dme) {
    if (dme < 0 || dme > 1)
        return;
    DmeDisplayTexts& texts = CduCaches.radio.dme[dme];
    std::snprintf(texts.identifier, sizeof texts.identifier, "%s", "*****");
    std::snprintf(texts.distance, sizeof texts.distance, "%s", "00.0");
    std::snprintf(texts.speed, sizeof texts.speed, "%s", "000");
}

// Leaves SimMainWindow, SimLinkOpen and SimRequest as they are; the radio state (DisplaySource,
// AdfNumber, vorBeeper) is reset through ResetRadioState.
void ResetCduState() {
    ModuleReady = false;
    SleepTime = 0;
    CduIni = {};
    KeyMapPath[0] = '\0';
    // A fresh image replaces whatever map a start-up loaded, so the next start-up must load both
    // maps again before any key is played.
    CduKeyMap = KeyMapImage(KeyMapUnit::Cdu);
    RadioKeyMap = KeyMapImage(KeyMapUnit::Cdu);
    ActiveKeyMap = KeyMapImage(KeyMapUnit::Cdu);
    CduMode = false;
    RadioMode = false;
    CduPanelWindow = nullptr;
    ResetRadioState();
    ResetCduPollCaches();
}

void ResetCduPollCaches() {
    CduPollCaches& c = CduCaches;
    // Value-initialising first zeroes every field, so the ADF caches end at 0 and the DME texts
    // empty, as in the static initialiser above; only the non-zero load values follow.
    c = CduPollCaches{};
    for (int radio = 0; radio < 2; ++radio) {
        c.radio.comActive[radio] = kCduBcdAtLoad;
        c.radio.comStandby[radio] = kCduBcdAtLoad;
        c.radio.navActive[radio] = kCduBcdAtLoad;
        c.radio.navStandby[radio] = kCduBcdAtLoad;
    }
    c.radio.squawk = kCduBcdAtLoad;
    c.transponderMode = kTransponderModeAtLoad;
    for (std::uint32_t& lamp : c.lamps)
        lamp = kLampAtLoad;
    // The chain assigns the four 32-bit attitude caches; altitude is 64-bit and set on its own
    // line.
    c.pitch = c.bank = c.speed = c.heading = kCduAttitudeAtLoad;
    c.altitude = kCduAttitudeAtLoad;
}
