// The Tarvik attitude page (tarvik_display.h).
#include "tarvik_display.h"

void BuildAttitudeDisplay(PanelRecord& record, bool firstCall) {
    (void)record;
    (void)firstCall;
}
