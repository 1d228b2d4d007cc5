// The shared radio state (radio_state.h).
#include "radio_state.h"

std::int32_t DisplaySource = kDisplayNone;
std::int16_t AdfNumber = 1;
bool vorBeeper = false;
RadioDisplayCaches RadioCaches = {};

void ResetRadioCaches() {
    // Every cache is zeroed first, so the ADF words and the DME texts (empty strings) start at
    // zero before the COM, NAV and squawk start values are set.
    RadioCaches = RadioDisplayCaches{};
    for (int radio = 0; radio < 2; ++radio) {
        RadioCaches.comActive[radio] = 0x1800;
        RadioCaches.comStandby[radio] = 0x1800;
        RadioCaches.navActive[radio] = 0x0800;
        RadioCaches.navStandby[radio] = 0x0800;
    }
    RadioCaches.squawk = 0x1200;
}

void ResetRadioState() {
    DisplaySource = kDisplayNone;
    AdfNumber = 1;
    vorBeeper = false;
    // Unlike ResetRadioCaches, every cache is left at zero, the COM, NAV and squawk words
    // included.
    RadioCaches = {};
}
