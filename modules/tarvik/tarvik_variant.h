// What each Tarvik deliverable does its own way.
//
// The Tarvik modules share their dispatch, display poll, start-up and most handlers; a
// deliverable for one aircraft replaces some of them (the PMDG module its page display, the
// Level-D module its autopilot handlers, page displays and add-on link; the X-Plane module
// its simulator link, handlers and poll answer). The shared code calls them through
// kTarvikVariant, which each deliverable defines once with its own functions
// (tarvik_variant_*.cpp, xplane/tarvik), filled field by field; a field it leaves out keeps
// its default (none, false).
#pragma once

#include "panel_record.h"

using TarvikTailHandler = void (*)(char* tail);
using TarvikUserHandler = void (*)(char* tail, PanelRecord& record);

// A gear or flap message whose key-map slot is empty.
enum class GearFlapCommand { FlapsDown, FlapsUp, GearUp, GearDown };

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

    // The simulator link, for a deliverable that does not reach the simulator through
    // FSUIPC. Each is null in the FSUIPC deliverables, which then take the FSUIPC way.
    // The start-up's steps after the simulator's main window is looked up (null: open and
    // check the FSUIPC link once per load): true when the module is ready.
    bool (*startSimLink)() = nullptr;
    // close_FP_CMD's body before closeAddOn (null: close the FSUIPC link).
    void (*closeSimLink)() = nullptr;
    // FP_CMD's look at the simulator's version before any message but a poll (null: the
    // FSUIPC read while SimVersion is 0).
    void (*readSimVersion)() = nullptr;
    // What a gear or flap message does when its slot is empty (null: the FSUIPC lever
    // write or flap control).
    void (*gearFlapFallback)(GearFlapCommand command) = nullptr;
    // The whole answer to a poll once the page set-up texts are streamed, into the emptied
    // record (null: AnswerDisplayPoll).
    void (*answerPoll)(PanelRecord& record) = nullptr;
    // Whether a filled key-map slot may be played now; a slot it refuses is skipped, not
    // played, and counts as handled (null: always played).
    bool (*slotPlayAllowed)() = nullptr;
};

extern const TarvikVariant kTarvikVariant;
