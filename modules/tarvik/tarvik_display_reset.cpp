// The start values of the Tarvik display state (tarvik_display.h).
#include "tarvik_display.h"

#include "radio_state.h"

std::uint16_t EditedApValue = kEditedNone;
ApValueCaches ApCaches = {};

void ResetDisplayCaches() {
    ResetRadioCaches();
}
