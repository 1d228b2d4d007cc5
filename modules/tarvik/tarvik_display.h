// The Tarvik module's display poll: what the panel shows follows the simulator.
//
// Every poll answers at most one message: the first item, in a fixed order, whose simulator
// value differs from what the module last sent (its cache). The active page's display comes
// first, then the marker beacons, the gear, the flaps, the trim (user page), the radio that
// DisplaySource names, and, when nothing changed, the check that the simulator still runs.
#pragma once

#include "panel_record.h"

#include <cstdint>

// Which autopilot value the panel edited last (EditedApValue).
enum EditedApCode : std::uint16_t {
    kEditedNone = 0,
    kEditedHeading = 1,
    kEditedSpeed = 2,
    kEditedBarometer = 3,
    kEditedAltitude = 4,
    kEditedVerticalSpeed = 5,
};

// The autopilot-values page's caches: what it last sent, in the unit it compares. The
// value handlers store each value they write here so that the poll does not send it back.
struct ApValueCaches {
    std::uint16_t heading;       // whole degrees
    std::uint16_t speed;         // knots, the FSUIPC word
    std::uint16_t barometer;     // the FSUIPC word (sixteenths of a millibar)
    std::uint32_t altitude;      // feet
    std::uint16_t verticalSpeed; // the FSUIPC word (signed feet per minute)
};

// A cache with every bit set differs from every value read: sent again at the next poll.
constexpr std::uint16_t kInvalidated16 = 0xFFFF;
constexpr std::uint32_t kInvalidated32 = 0xFFFFFFFF;

extern std::uint16_t EditedApValue; // an EditedApCode
extern ApValueCaches ApCaches;

// Sets the display poll's caches and the lamp states to their start values. Every start-up
// calls it, before the key map is read; PageMode, DisplaySource and the label stream are not
// touched.
void ResetDisplayCaches();

// Answers the poll into record (emptied by the caller): at most one reply of at most 8
// characters, or record left empty when nothing changed.
void AnswerDisplayPoll(PanelRecord& record);

// The active page's display, the poll's first item: empties record, then writes at most
// one reply.
void BuildPageDisplay(PanelRecord& record);

// Invalidates the cache of the value EditedApValue names (nothing for 0 or another code).
void InvalidateEditedApValue();

// The attitude page (PageMode 7): the template stream, then the attitude values.
void BuildAttitudeDisplay(PanelRecord& record, bool firstCall);
