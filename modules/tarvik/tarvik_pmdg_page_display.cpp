// The PMDG page display (tarvik_pmdg_page_display.h).
//
// The values page shows the add-on's own autopilot speed, heading and altitude
// (pmdg_windows.h), compared with the caches the value handlers also write; the first that
// changed is answered. Nothing is invalidated and no lamp or throttle is shown.
#include "tarvik_pmdg_page_display.h"

#include "pmdg_windows.h"
#include "tarvik_display.h"
#include "tarvik_state.h"

#include <cstdint>

bool AttitudePageStarted[kPmdgAttitudePageCount] = {};

namespace {

// The values page: the add-on's windows against the caches the value handlers also write
// (the altitude in hundreds of feet, as the panel shows it).
void BuildApValuesDisplay(PanelRecord& record) {
    std::int32_t altitudeHundreds = static_cast<std::int32_t>(ApCaches.altitude);
    AnswerPmdgWindows(record, {ApCaches.speed, ApCaches.heading, altitudeHundreds});
    ApCaches.altitude = static_cast<std::uint32_t>(altitudeHundreds);
}

// The attitude page; its template goes out at the page's first poll of the load. The
// stream and the values are the one attitude state all three pages share.
void BuildAttitudePage(PanelRecord& record, PmdgAttitudePage page) {
    const bool firstCall = !AttitudePageStarted[page];
    AttitudePageStarted[page] = true;
    BuildAttitudeDisplay(record, firstCall);
}

} // namespace

void BuildPmdgPageDisplay(PanelRecord& record) {
    RecordClear(record);
    switch (PageMode) {
    case kPageApValues:
        BuildApValuesDisplay(record);
        break;
    case kPageApValuesNoPanel:
        BuildAttitudePage(record, kPmdgAttitudeApValues);
        break;
    case kPageApModesNoPanel:
        BuildAttitudePage(record, kPmdgAttitudeApModes);
        break;
    case kPageUserView:
        BuildAttitudePage(record, kPmdgAttitudeUser);
        break;
    default:
        break;
    }
}
