// The start values of the Tarvik display state (tarvik_display.h).
//
// A start-up sets what the panel is assumed to show after its reset: the radio values of
// the panel's own start screen, the autopilot presets, gear and flaps unknown (so the first
// poll sends them), the markers off and the lamps the panel starts with off. The altimeter
// setting, the throttle, the attitude page and the ATT, FD and V/S lamps keep what they
// held; the page and the label stream are not touched.
#include "tarvik_display.h"

#include "radio_state.h"
#include "tarvik_display_state.h"
#include "tarvik_variant.h"

#include <initializer_list>

std::uint16_t EditedApValue = kEditedNone;
ApValueCaches ApCaches = {};

void ResetDisplayCaches() {
    ResetRadioCaches();

    EditedApValue = kEditedNone;
    ApCaches.heading = 0;
    ApCaches.speed = 100;
    ApCaches.altitude = 10000;
    ApCaches.verticalSpeed = 1000;

    PollCaches.gear = -1;
    PollCaches.flap = -1;
    PollCaches.trim = kTrimUnsent;
    for (std::uint16_t& marker : PollCaches.marker)
        marker = 0;
    PollCaches.gearPercentPending = false;
    PollCaches.flapPercentPending = false;

    for (ApLamp lamp : {kLampApm, kLampNav, kLampApr, kLampBcr, kLampHdg, kLampAlt, kLampSpd})
        ApLampOn[lamp] = false;

    if (kTarvikVariant.resetPageDisplay != nullptr)
        kTarvikVariant.resetPageDisplay();
}
