// The Tarvik display poll's own state (tarvik_display_state.h), all zero at load.
#include "tarvik_display_state.h"

bool ApLampOn[kApLampCount] = {};
std::int16_t ThrottleCache = 0;
PollItemCaches PollCaches = {};
AttitudeDisplayState Attitude = {};
