// The PMDG aircraft's page display: the autopilot values come from the add-on's own
// offsets, and every page without the default panel shows the attitude page.
#pragma once

#include "panel_record.h"

// The attitude page's template went out on PageMode 3, 5 and 7 (one flag each): clear at
// load and never cleared while the module is loaded, so each of the three pages streams the
// template once per load, at its first poll.
enum PmdgAttitudePage : int {
    kPmdgAttitudeApValues = 0, // PageMode 3
    kPmdgAttitudeApModes = 1,  // PageMode 5
    kPmdgAttitudeUser = 2,     // PageMode 7
    kPmdgAttitudePageCount = 3,
};
extern bool AttitudePageStarted[kPmdgAttitudePageCount];

// The active page's display, the poll's first item: empties record, then writes at most
// one reply. PageMode 2 shows the add-on's speed, heading and altitude; 3, 5 and 7 the
// attitude page; every other page nothing (no throttle, no lamps).
void BuildPmdgPageDisplay(PanelRecord& record);
