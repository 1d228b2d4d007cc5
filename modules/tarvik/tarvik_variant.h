// What each Tarvik deliverable does its own way.
//
// The Tarvik modules share their dispatch, display poll, start-up and most handlers; a
// deliverable for one aircraft replaces some of them (the PMDG module its page display, the
// Level-D module its autopilot handlers, page displays and add-on link). The shared code
// calls them through kTarvikVariant, which each deliverable defines once with its own
// functions (tarvik_variant_*.cpp), filled field by field; a field it leaves out keeps its
// default (none, false).
#pragma once

#include "panel_record.h"

using TarvikTailHandler = void (*)(char* tail);
using TarvikUserHandler = void (*)(char* tail, PanelRecord& record);

struct TarvikVariant {
    // The message groups' handlers; each takes the record's text after the group.
    TarvikTailHandler adf = nullptr, com = nullptr, dme = nullptr, crs = nullptr, nav = nullptr,
                      trn = nullptr, hdg = nullptr, spd = nullptr, alt = nullptr, vvs = nullptr,
                      bar = nullptr, apm = nullptr;
    TarvikUserHandler userKeys =
        nullptr; // "USR" on PageMode 6; may write the whole record as reply
    TarvikUserHandler userPage =
        nullptr; // "USR" on PageMode 7; may write the whole record as reply
    // The display poll's first item: the active page's display.
    void (*buildPageDisplay)(PanelRecord& record) = nullptr;
    // The page display's own start values, set by every start-up (null: none beyond the
    // shared ones).
    void (*resetPageDisplay)() = nullptr;
    // The start-up's last step, once the FSUIPC link is open: true when the aircraft's
    // add-on is ready (null: no add-on).
    bool (*startAddOn)() = nullptr;
    // The close's last step, after the FSUIPC link is closed (null: none).
    void (*closeAddOn)() = nullptr;
    // The page display keeps the autopilot altitude in hundreds of feet (else in feet): the
    // altitude handler stores what it sets in that unit.
    bool altitudeInHundreds = false;
};

extern const TarvikVariant kTarvikVariant;
