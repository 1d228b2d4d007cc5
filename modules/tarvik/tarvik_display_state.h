// The Tarvik display poll's own state, shared by the poll, the page displays and their
// reset: what was last sent per item, the lamp states, the pending percentages and the
// attitude page's template stream.
//
// Module-wide, one copy per module library, used on the hub's dispatcher thread (the
// start-up resets it on the user-interface thread, never at the same time). Zero (off,
// clear) at load; ResetDisplayCaches sets the start values of the items it names, the rest
// keeps its value for the whole load.
#pragma once

#include <cstdint>

// The autopilot lamps in the order the page display looks at them.
enum ApLamp : int {
    kLampNav = 0,
    kLampApr,
    kLampBcr,
    kLampApm,
    kLampAtt,
    kLampFdd,
    kLampSpd,
    kLampHdg,
    kLampAlt,
    kLampVss,
    kApLampCount,
};

// A trim cache no 16-bit reading equals: the first trim poll always answers.
constexpr std::int32_t kTrimUnsent = INT32_MIN;

// Gear, flaps, trim and markers as last answered, and the percentages still to show.
struct PollItemCaches {
    std::int32_t gear;       // the mean of the three gear positions, -1 at start-up
    std::int32_t flap;       // the flap position, -1 at start-up
    std::int32_t trim;       // the signed trim word, kTrimUnsent at start-up
    std::uint16_t marker[3]; // inner, middle, outer
    bool gearPercentPending; // a gear change waits for its "GEA+" on the user page
    bool flapPercentPending; // a flap change waits for its "FLP+" on the user page
};

// The attitude page: its values as last sent (0 at load, never reset, matching the
// template's zeros) and where the template stream stands.
struct AttitudeDisplayState {
    std::int32_t pitch;            // degrees
    std::int32_t bank;             // degrees
    std::int64_t altitude;         // hundreds of feet
    std::int32_t heading;          // degrees: the true heading less the variation
    std::int32_t airspeed;         // knots
    bool templateStarted;          // the page was built once in this load
    bool templateStreaming;        // template records still to send
    std::int32_t templatePosition; // the template character sent next, 0 to 45
};

extern bool ApLampOn[kApLampCount]; // what the panel's lamps show
extern std::int16_t ThrottleCache;  // the throttle word last sent (0 at load)
extern PollItemCaches PollCaches;
extern AttitudeDisplayState Attitude;
