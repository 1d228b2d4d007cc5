// The Tarvik module's display poll under X-Plane: after the page set-up texts, the whole
// answer to a poll is the active page's display read from datarefs. The autopilot pages
// with their default panel show the autopilot lamps; the user page without key map shows
// the attitude screen; every other page gets no answer (no markers, gear, flaps, trim or
// radios, and never "CMDEXIT").
#pragma once

#include "panel_record.h"

#include <cstdint>

// The attitude page's state: the template stream (on at load, from its start) and the five
// values as last sent (999 at load, so each is sent once after the template). Kept for
// the whole load of the module; start-ups do not touch it.
struct XplmAttitudeState {
    bool templateStreaming;
    std::int32_t templatePosition;
    std::int32_t heading;  // whole degrees
    std::int32_t airspeed; // knots
    std::int32_t altitude; // hundreds of feet
    std::int32_t bank;     // degrees
    std::int32_t pitch;    // degrees
};
constexpr std::int32_t kAttitudeUnsent = 999;
extern XplmAttitudeState XplmAttitude;

// Sets XplmAttitude and the dataref handles to their values at load (a test fixture's fresh
// module; no start-up does this).
void ResetXplmTarvikState();

// Answers a poll into record (emptied first): at most one reply of at most 8 characters.
// The lamps share ApLampOn with the FS page display (the start-up turns APM, NAV, APR, BCR,
// HDG, ALT and SPD off); a lamp changes only with its reply.
void BuildXplmPageDisplay(PanelRecord& record);
