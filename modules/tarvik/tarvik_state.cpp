// The Tarvik module's module-wide state (tarvik_state.h), all zero at load.
#include "tarvik_state.h"

#include "radio_state.h"
#include "tarvik_display.h"
#include "tarvik_display_state.h"

bool ModuleReady = false;
std::int32_t SleepTime = 0;
bool fastRotate = false;
ModuleIni TarvikIni = {};

char KeyMapPath[kKeyMapPathSize] = {};
KeyMapImage TarvikKeyMap(KeyMapUnit::Tarvik);
DesktopWindow PanelWindowHandles[kTarvikBlockCount] = {};

std::int32_t PageMode = 0;
char PageLabelBuffer[kTarvikLabelPages][kPageLabelBufferSize] = {};
std::int32_t PageLabelPosition = 0;
bool PageLabelSent[kTarvikLabelPages] = {};

void ResetTarvikState() {
    ModuleReady = false;
    SleepTime = 0;
    fastRotate = false;
    TarvikIni = {};
    KeyMapPath[0] = '\0';
    // Reassigned with a freshly constructed image, so the key map matches what the global's own
    // initializer gives at load.
    TarvikKeyMap = KeyMapImage(KeyMapUnit::Tarvik);
    for (DesktopWindow& window : PanelWindowHandles)
        window = nullptr;
    PageMode = kPageNone;
    // Only the first character is cleared; each buffer then reads as an empty string.
    for (char* buffer : PageLabelBuffer)
        buffer[0] = '\0';
    PageLabelPosition = 0;
    for (bool& sent : PageLabelSent)
        sent = false;
    ResetRadioState();
    EditedApValue = kEditedNone;
    ApCaches = {};
    for (bool& lamp : ApLampOn)
        lamp = false;
    ThrottleCache = 0;
    // With the poll caches back at zero, the next poll answers any nonzero marker, gear, flap or
    // trim value again as a change.
    PollCaches = {};
    Attitude = {};
}
