// The Ombrel module's module-wide state and its start values (ombrel_state.h).
#include "ombrel_state.h"

bool ModuleReady = false;
std::int32_t SleepTime = 0;
ModuleIni OmbrelIni = {};

char KeyMapPath[kKeyMapPathSize] = {};
KeyMapImage OmbrelKeyMap(KeyMapUnit::Ombrel);
DesktopWindow PanelWindowHandles[kOmbrelBlockCount] = {};

// Positional, in McpDisplayCaches member order: the three window caches zero, the seven marks and
// lamps off, pitch and bank at kAttitudeAtLoad, and clearField1 off.
McpDisplayCaches McpCaches = {0,     0,     0,     false,           false,           false, false,
                              false, false, false, kAttitudeAtLoad, kAttitudeAtLoad, false};
bool SkipNextPanelDisplay = false;
bool KnobSelected[kMcpWindowCount] = {};
bool WindowSuppressed[kMcpWindowCount] = {};
bool WindowResendMark[kMcpWindowCount] = {};

void ResetOmbrelDisplayState() {
    ResetRadioCaches();
    // These unsent values differ from every value read, so the next poll sends all three windows
    // again.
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
    // Clearing the flags lets the poll show every window again.
    for (bool& suppressed : WindowSuppressed)
        suppressed = false;
}

void ResetOmbrelState() {
    ModuleReady = false;
    SleepTime = 0;
    OmbrelIni = {};
    KeyMapPath[0] = '\0';
    OmbrelKeyMap = KeyMapImage(KeyMapUnit::Ombrel);
    for (DesktopWindow& window : PanelWindowHandles)
        window = nullptr;
    ResetRadioState();
    // This is the same list as the load value above, so a field added to McpDisplayCaches needs
    // both lists changed.
    McpCaches = {0,     0,     0,     false,           false,           false, false,
                 false, false, false, kAttitudeAtLoad, kAttitudeAtLoad, false};
    SkipNextPanelDisplay = false;
    // KnobSelected and the re-send marks, which no start-up touches, go back to false here too.
    for (int window = 0; window < kMcpWindowCount; ++window) {
        KnobSelected[window] = false;
        WindowSuppressed[window] = false;
        WindowResendMark[window] = false;
    }
}
