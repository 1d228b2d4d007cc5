// The Ombrel module's module-wide state and its start values (ombrel_state.h).
#include "ombrel_state.h"

bool ModuleInitialised = false;
std::int32_t sleepTimeMs = 0;
ModuleIni OmbrelIni = {};
void* ModuleInstance = nullptr;

char KeyMapPath[kKeyMapPathSize] = {};
KeyMapImage OmbrelKeyMap(KeyMapUnit::Ombrel);
DesktopWindow PanelWindowHandles[kOmbrelBlockCount] = {};

McpDisplayCaches McpCaches = {0,     0,     0,     false,           false,           false, false,
                              false, false, false, kAttitudeAtLoad, kAttitudeAtLoad, false};
bool SkipNextPanelDisplay = false;
bool KnobSelected[kMcpWindowCount] = {};
bool WindowSuppressed[kMcpWindowCount] = {};
bool WindowResendMark[kMcpWindowCount] = {};

void ResetOmbrelDisplayState() {
    ResetRadioCaches();
    McpCaches.speed = kSpeedUnsent;
    McpCaches.heading = kHeadingUnsent;
    McpCaches.altitude = kAltitudeUnsent;
    McpCaches.locMark = false;
    McpCaches.apprMark = false;
    McpCaches.bcrsMark = false;
    McpCaches.speedHold = false;
    McpCaches.headingHold = false;
    McpCaches.altitudeHold = false;
    McpCaches.autopilotMark = false;
    for (bool& suppressed : WindowSuppressed)
        suppressed = false;
}
