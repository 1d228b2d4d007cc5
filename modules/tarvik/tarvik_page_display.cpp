// The Tarvik page display (tarvik_display.h): the autopilot pages' values and lamps.
#include "tarvik_display.h"

void BuildPageDisplay(PanelRecord& record) {
    RecordClear(record);
}

void InvalidateEditedApValue() {}
