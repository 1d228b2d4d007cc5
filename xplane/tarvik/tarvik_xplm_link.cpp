// The Tarvik module's link to X-Plane (tarvik_xplm_link.h) and its start-up's handles
// (tarvik_xplm_datarefs.h).
#include "tarvik_xplm_link.h"

#include "clock.h"
#include "desktop.h"
#include "tarvik_xplm_datarefs.h"
#include "xplm_gate.h"

// Zero-initialised, so every handle is null until LookUpTarvikDatarefs runs.
TarvikDatarefHandles TarvikDatarefs = {};

namespace {

constexpr std::uint32_t kAfterLookupPauseMs = 100;

} // namespace

void LookUpTarvikDatarefs() {
    // All eight handles are overwritten, each by its own call through the gate.
    TarvikDatarefs.autopilotMode = XplmGateFindDataRef(xplm_path::kAutopilotMode);
    TarvikDatarefs.autopilotState = XplmGateFindDataRef(xplm_path::kAutopilotState);
    TarvikDatarefs.backcourseOn = XplmGateFindDataRef(xplm_path::kBackcourseOn);
    TarvikDatarefs.bank = XplmGateFindDataRef(xplm_path::kBank);
    TarvikDatarefs.pitch = XplmGateFindDataRef(xplm_path::kPitch);
    TarvikDatarefs.heading = XplmGateFindDataRef(xplm_path::kHeading);
    TarvikDatarefs.altitude = XplmGateFindDataRef(xplm_path::kAltitude);
    TarvikDatarefs.airspeed = XplmGateFindDataRef(xplm_path::kAirspeed);
}

bool StartXplmSimLink() {
    // The gate must run before the lookups below, which go through it.
    XplmGateStart();
    LookUpTarvikDatarefs();
    // Waits 100 ms; the result is true whatever the lookups found.
    PauseMs(kAfterLookupPauseMs);
    return true;
}

void CloseXplmSimLink() {
    XplmGateStop();
}

void SkipSimVersionRead() {}

void SkipGearFlapFallback(GearFlapCommand command) {
    (void)command;
}

bool SimulatorInFront() {
    // The module runs in the simulator's process, so a foreground window of that process is the
    // simulator's.
    return DesktopWindowInOwnProcess(DesktopGetForegroundWindow());
}
